#pragma once

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QIODevice;

// One node of the tree: a member (by name), an array element (by index) or the top item "root".
class QJsonModelItem
{
public:
    explicit QJsonModelItem(QJsonModelItem* parent = nullptr);
    ~QJsonModelItem();
    QJsonModelItem(const QJsonModelItem&) = delete;
    QJsonModelItem& operator=(const QJsonModelItem&) = delete;

    QString key;
    QVariant value;
    int type = QJsonValue::Null;
    std::vector<std::unique_ptr<QJsonModelItem>> children;
    QJsonModelItem* parent = nullptr;

    // Position among the parent's children; 0 for the root.
    int row() const;
    static std::unique_ptr<QJsonModelItem> load(const QJsonValue& value, QJsonModelItem* parent);
    QJsonValue toJsonValue() const;
};

// A two-column (key, value) model over a JSON document; scalar values are editable.
class QJsonModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit QJsonModel(QObject* parent = nullptr);
    QJsonModel(const QByteArray& json, QObject* parent = nullptr);
    QJsonModel(const QString& fileName, QObject* parent = nullptr);
    QJsonModel(QIODevice* device, QObject* parent = nullptr);
    ~QJsonModel() override;

    bool loadJson(const QByteArray& json);
    // An object already parsed: no second parse of its text.
    void loadJson(const QJsonObject& object);
    bool loadFile(const QString& fileName);
    bool loadDevice(QIODevice* device);
    // The tree as indented JSON text, each value written as the type it was read as.
    QByteArray toJson() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QJsonModelItem* itemOf(const QModelIndex& index) const;

    std::unique_ptr<QJsonModelItem> root_;
    QStringList headers_;
};
