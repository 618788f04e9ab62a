#include "ui/devconsole/QJsonModel.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QJsonModelItem::QJsonModelItem(QJsonModelItem* parentItem)
    : parent(parentItem)
{
}

QJsonModelItem::~QJsonModelItem() = default;

int QJsonModelItem::row() const
{
    if (!parent)
        return 0;
    for (std::size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this)
            return int(i);
    }
    return 0;
}

std::unique_ptr<QJsonModelItem> QJsonModelItem::load(const QJsonValue& value, QJsonModelItem* parent)
{
    auto item = std::make_unique<QJsonModelItem>(parent);
    item->key = QStringLiteral("root");
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (const QString& key : object.keys()) {
            auto child = load(object.value(key), item.get());
            child->key = key;
            child->type = object.value(key).type();
            item->children.push_back(std::move(child));
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            auto child = load(array.at(i), item.get());
            child->key = QString::number(i);
            child->type = array.at(i).type();
            item->children.push_back(std::move(child));
        }
    } else {
        item->value = value.toVariant();
        item->type = value.type();
    }
    return item;
}

// By the type read, so an edited or untouched 1 stays a number and null stays null.
QJsonValue QJsonModelItem::toJsonValue() const
{
    switch (type) {
    case QJsonValue::Object: {
        QJsonObject object;
        for (const auto& child : children)
            object.insert(child->key, child->toJsonValue());
        return object;
    }
    case QJsonValue::Array: {
        QJsonArray array;
        for (const auto& child : children)
            array.append(child->toJsonValue());
        return array;
    }
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        bool number = false;
        const double read = value.toDouble(&number);
        // An edit that is no number keeps its text rather than turning into 0.
        if (!number)
            return value.toString();
        return std::isfinite(read) ? QJsonValue(read) : QJsonValue(QJsonValue::Null);
    }
    case QJsonValue::String:
        return value.toString();
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

QJsonModel::QJsonModel(QObject* parent)
    : QAbstractItemModel(parent)
    , root_(std::make_unique<QJsonModelItem>())
    , headers_ { QStringLiteral("key"), QStringLiteral("value") }
{
}

QJsonModel::QJsonModel(const QByteArray& json, QObject* parent)
    : QJsonModel(parent)
{
    loadJson(json);
}

QJsonModel::QJsonModel(const QString& fileName, QObject* parent)
    : QJsonModel(parent)
{
    loadFile(fileName);
}

QJsonModel::QJsonModel(QIODevice* device, QObject* parent)
    : QJsonModel(parent)
{
    loadDevice(device);
}

QJsonModel::~QJsonModel() = default;

bool QJsonModel::loadJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull()) {
        qDebug() << Q_FUNC_INFO << "cannot load json";
        return false;
    }
    beginResetModel();
    if (document.isArray()) {
        root_ = QJsonModelItem::load(QJsonValue(document.array()), nullptr);
        root_->type = QJsonValue::Array;
    } else {
        root_ = QJsonModelItem::load(QJsonValue(document.object()), nullptr);
        root_->type = QJsonValue::Object;
    }
    endResetModel();
    return true;
}

void QJsonModel::loadJson(const QJsonObject& object)
{
    beginResetModel();
    root_ = QJsonModelItem::load(QJsonValue(object), nullptr);
    root_->type = QJsonValue::Object;
    endResetModel();
}

bool QJsonModel::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray json = file.readAll();
    file.close();
    return loadJson(json);
}

bool QJsonModel::loadDevice(QIODevice* device)
{
    return device && loadJson(device->readAll());
}

QByteArray QJsonModel::toJson() const
{
    const QJsonValue value = root_->toJsonValue();
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    return QByteArray();
}

QJsonModelItem* QJsonModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<QJsonModelItem*>(index.internalPointer()) : root_.get();
}

QModelIndex QJsonModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    QJsonModelItem* parentItem = itemOf(parent);
    if (row < 0 || std::size_t(row) >= parentItem->children.size())
        return QModelIndex();
    return createIndex(row, column, parentItem->children[std::size_t(row)].get());
}

QModelIndex QJsonModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    QJsonModelItem* parentItem = itemOf(index)->parent;
    if (!parentItem || parentItem == root_.get())
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int QJsonModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(itemOf(parent)->children.size());
}

int QJsonModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant QJsonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QJsonModelItem* item = itemOf(index);
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QVariant(item->key) : item->value;
    if (role == Qt::EditRole && index.column() == 1)
        return item->value;
    return QVariant();
}

bool QJsonModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != 1)
        return false;
    itemOf(index)->value = value;
    emit dataChanged(index, index, { Qt::EditRole });
    return true;
}

QVariant QJsonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    return section >= 0 && section < headers_.size() ? headers_.at(section) : QString();
}

Qt::ItemFlags QJsonModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags base = QAbstractItemModel::flags(index);
    if (index.isValid() && index.column() == 1) {
        const int type = itemOf(index)->type;
        if (type != QJsonValue::Array && type != QJsonValue::Object)
            base |= Qt::ItemIsEditable;
    }
    return base;
}
