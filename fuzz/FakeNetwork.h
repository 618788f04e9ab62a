#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

// A network whose every request is answered, on a later turn of the event loop, with HTTP 200
// and the body given beforehand: the fuzz input reaches the code that reads replies exactly as
// a server's answer would.
class FuzzAnswerReply : public QNetworkReply
{
public:
    FuzzAnswerReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, const QByteArray& body, QObject* parent)
        : QNetworkReply(parent)
        , body_(body)
    {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, body_.size());
        open(QIODevice::ReadOnly);
        QMetaObject::invokeMethod(
            this,
            [this] {
                setFinished(true);
                emit metaDataChanged();
                emit readyRead();
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return body_.size() - offset_ + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(body_.size()) - offset_);
        if (n <= 0)
            return offset_ >= body_.size() ? -1 : 0;
        memcpy(data, body_.constData() + offset_, size_t(n));
        offset_ += n;
        return n;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

class FuzzAnswerNetwork : public QNetworkAccessManager
{
public:
    QByteArray body;
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice*) override
    {
        ++requests;
        return new FuzzAnswerReply(operation, request, body, this);
    }
};
