// The menu items and toolbar buttons of a window by their control names,
// through which the state updates and the tests reach them.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <map>
#include <string>

namespace quorvan::ui {

class NamedActions {
  public:
    QAction*& operator[](const std::string& name) { return actions_[name]; }
    // Nothing for a name never added.
    QAction* Find(const std::string& name) const {
        const auto it = actions_.find(name);
        return it == actions_.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, QAction*> actions_;
};

// A menu item with its caption, control name and shortcut, added to the
// names; the caller binds its command.
inline QAction* AddNamedItem(QMenu* menu, NamedActions& names, const char* caption,
                             const char* control, const QKeySequence& shortcut) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(control);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    names[control] = item;
    return item;
}

}  // namespace quorvan::ui
