#include "pellavue/ui/MessageTreeModel.h"

#include <QColor>
#include <algorithm>

#include "pellavue/StatusTexts.h"
#include "pellavue/ui/UiSupport.h"

namespace pellavue::ui {

MessageTreeModel::MessageTreeModel(const clsC7Messages& store, QObject* parent)
    : QAbstractItemModel(parent), store_(store) {}

void MessageTreeModel::Reset(MessageTree tree) {
    beginResetModel();
    tree_ = std::move(tree);
    built_ = true;
    marked_.clear();
    endResetModel();
}

void MessageTreeModel::Clear() {
    beginResetModel();
    tree_ = MessageTree{};
    built_ = false;
    marked_.clear();
    endResetModel();
}

QModelIndex MessageTreeModel::Root() const {
    return built_ ? createIndex(0, 0, RootId()) : QModelIndex();
}

QModelIndex MessageTreeModel::NodeByKey(const std::string& key) const {
    if (!built_) return {};
    if (key == "root") return Root();
    const std::string prefix = "Message_";
    if (key.rfind(prefix, 0) != 0) return {};
    const bool secondary = key.size() > 3 && key.compare(key.size() - 3, 3, "_L2") == 0;
    const std::string number =
        key.substr(prefix.size(), key.size() - prefix.size() - (secondary ? 3 : 0));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return {};
    if (number.size() > 10) return {};
    const long long message = std::stoll(number);
    const auto& rows = tree_.rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), message,
                                     [](const TreeRow& r, long long m) { return r.message < m; });
    if (at == rows.end() || at->message != message) return {};
    const auto r = static_cast<size_t>(at - rows.begin());
    if (!secondary) return createIndex(static_cast<int>(r), 0, 2 + 2 * r);
    if (!at->secondary) return {};
    return createIndex(0, 0, 3 + 2 * r);
}

std::string MessageTreeModel::KeyOf(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const quintptr id = index.internalId();
    if (id == RootId()) return "root";
    const std::string key = MessageKey(tree_.rows[RowOf(id)].message);
    return IsSecondary(id) ? key + "_L2" : key;
}

int MessageTreeModel::Position(const QModelIndex& index) const {
    if (!index.isValid()) return 0;
    const quintptr id = index.internalId();
    if (id == RootId()) return 1;
    const size_t row = RowOf(id);
    int position = 1;
    for (size_t r = 0; r < row; ++r) position += tree_.rows[r].secondary ? 2 : 1;
    return position + (IsSecondary(id) ? 2 : 1);
}

QModelIndex MessageTreeModel::NodeAt(int position) const {
    if (!built_ || position < 1) return {};
    if (position == 1) return Root();
    int at = 1;
    for (size_t r = 0; r < tree_.rows.size(); ++r) {
        if (++at == position) return createIndex(static_cast<int>(r), 0, 2 + 2 * r);
        if (tree_.rows[r].secondary && ++at == position) return createIndex(0, 0, 3 + 2 * r);
    }
    return {};
}

QModelIndex MessageTreeModel::FirstMessageNode() const {
    if (!built_ || tree_.rows.empty()) return {};
    return createIndex(0, 0, quintptr{2});
}

void MessageTreeModel::Mark(const QModelIndex& index) {
    if (!index.isValid()) return;
    marked_.insert(index.internalId());
    emit dataChanged(index, index);
}

QModelIndex MessageTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!built_ || column != 0 || row < 0) return {};
    if (!parent.isValid()) return row == 0 ? Root() : QModelIndex();
    const quintptr id = parent.internalId();
    if (id == RootId()) {
        if (static_cast<size_t>(row) >= tree_.rows.size()) return {};
        return createIndex(row, 0, 2 + 2 * static_cast<quintptr>(row));
    }
    if (IsSecondary(id) || row != 0 || !tree_.rows[RowOf(id)].secondary) return {};
    return createIndex(0, 0, id + 1);
}

QModelIndex MessageTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    const quintptr id = child.internalId();
    if (id == RootId()) return {};
    if (!IsSecondary(id)) return Root();
    return createIndex(static_cast<int>(RowOf(id)), 0, id - 1);
}

int MessageTreeModel::rowCount(const QModelIndex& parent) const {
    if (!built_) return 0;
    if (!parent.isValid()) return 1;
    const quintptr id = parent.internalId();
    if (id == RootId()) return static_cast<int>(tree_.rows.size());
    if (IsSecondary(id)) return 0;
    return tree_.rows[RowOf(id)].secondary ? 1 : 0;
}

int MessageTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool MessageTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QIcon MessageTreeModel::Icon(const std::string& key) const {
    auto at = icons_.find(key);
    if (at == icons_.end()) at = icons_.emplace(key, ImageIcon(key)).first;
    return at->second;
}

QVariant MessageTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const quintptr id = index.internalId();
    if (role == kKeyRole) return FromText(KeyOf(index));
    if (id == RootId()) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const TreeRow& row = tree_.rows[RowOf(id)];
    const bool marked = marked_.count(id) > 0;
    switch (role) {
        case Qt::DisplayRole:
            return FromText(IsSecondary(id) ? SecondaryNodeText(store_, row)
                                            : MessageNodeText(store_, row));
        case Qt::ForegroundRole:
            if (marked) return QColor(51, 153, 255);
            if (IsSecondary(id)) return QColor(150, 150, 150);
            return {};
        case Qt::DecorationRole:
            if (marked) return Icon("Selected");
            if (IsSecondary(id)) return {};
            return Icon(MessageNodeIcon(store_, row));
        default:
            return {};
    }
}

}  // namespace pellavue::ui
