// The message tree as an item model: the root, one node per listed message
// and the grey secondary-information lines. Nodes are made when the view
// asks for them, from the rows of the tree data and the store, so that a
// trace of any length lists at once and takes a few octets a message.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <map>
#include <string>
#include <unordered_set>

#include "pellavue/MessageStore.h"
#include "pellavue/MessageTree.h"

namespace pellavue::ui {

class MessageTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    // The key of a node (Qt::UserRole).
    static constexpr int kKeyRole = Qt::UserRole;

    MessageTreeModel(const clsC7Messages& store, QObject* parent);

    // Replaces every node (selection and marks included).
    void Reset(MessageTree tree);
    void Clear();
    bool Empty() const { return !built_; }
    const MessageTree& Tree() const { return tree_; }

    QModelIndex Root() const;
    // The node of a key ("root", "Message_" + index, or that + "_L2");
    // invalid when the tree has no such node.
    QModelIndex NodeByKey(const std::string& key) const;
    std::string KeyOf(const QModelIndex& index) const;
    // Position of a node in the order nodes are added, from 1 (the root);
    // 0 for none. NodeAt is its inverse.
    int Position(const QModelIndex& index) const;
    QModelIndex NodeAt(int position) const;
    // The first message node; invalid when there is none.
    QModelIndex FirstMessageNode() const;
    // Gives the node the printout-selection mark (blue text and mark icon).
    void Mark(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    bool hasChildren(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    // Node ids: 1 the root; 2 + 2 r message row r; 3 + 2 r its secondary line.
    static quintptr RootId() { return 1; }
    static bool IsSecondary(quintptr id) { return id > 1 && id % 2 == 1; }
    static size_t RowOf(quintptr id) { return static_cast<size_t>((id - 2) / 2); }
    QIcon Icon(const std::string& key) const;

    const clsC7Messages& store_;
    MessageTree tree_;
    bool built_ = false;
    std::unordered_set<quintptr> marked_;
    mutable std::map<std::string, QIcon> icons_;
};

}  // namespace pellavue::ui
