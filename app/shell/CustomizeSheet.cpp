#include "shell/CustomizeSheet.h"

#include "shell/MenuTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kAllCommands = u"所有命令"_s;
const QString kBuiltInMenus = u"内置菜单"_s;
const QString kNewMenu = u"新菜单"_s;

// Item data: a command id, or a popup title for menus.
constexpr int kIdRole = Qt::UserRole;
constexpr int kMenuRole = Qt::UserRole + 1;

void CollectIds(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Popup)
            CollectIds(entry.children, ids);
        else if (entry.kind == MenuEntry::Command)
            ids.push_back(entry.id);
    }
}

// The commands of one category of either page.
std::vector<int> CommandsOfCategory(const QString& category)
{
    std::vector<int> ids;
    if (category == kAllCommands) {
        for (const CommandInfo& info : CommandTable())
            ids.push_back(info.id);
        return ids;
    }
    for (const MenuEntry& entry : DocumentMenu()) {
        if (entry.kind == MenuEntry::Popup && entry.text == category)
            CollectIds(entry.children, ids);
    }
    return ids;
}

QString CommandName(int id)
{
    const CommandInfo* info = FindCommandInfo(id);
    return info ? StripMnemonic(info->text) : QString::number(id);
}

QStringList DocumentPopups()
{
    QStringList titles;
    for (const MenuEntry& entry : DocumentMenu()) {
        if (entry.kind == MenuEntry::Popup)
            titles << entry.text;
    }
    return titles;
}

} // namespace

QStringList CCustomizeSheet::CommandCategories()
{
    return DocumentPopups() << kAllCommands << kBuiltInMenus << kNewMenu;
}

QStringList CCustomizeSheet::KeyboardCategories()
{
    return DocumentPopups();
}

CCustomizeSheet::CCustomizeSheet(const CCommandBarsState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
{
    setWindowTitle(u"自定义"_s);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(_CreateCommandsPage(), u"命令"_s);
    tabs->addTab(_CreateKeyboardPage(), u"键盘"_s);
    tabs->addTab(_CreateOptionsPage(), u"选项"_s);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"确定"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"取消"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

QWidget* CCustomizeSheet::_CreateCommandsPage()
{
    auto* page = new QWidget;
    m_categories = new QListWidget(page);
    m_categories->addItems(CommandCategories());
    m_commands = new QListWidget(page);
    m_toolbar = new QListWidget(page);

    m_addButton = new QPushButton(u"添加到工具栏"_s, page);
    auto* remove = new QPushButton(u"从工具栏移除"_s, page);
    auto* reset = new QPushButton(u"重置工具栏"_s, page);

    connect(m_categories, &QListWidget::currentRowChanged, this, [this] { _FillCommands(); });
    connect(m_commands, &QListWidget::currentRowChanged, this, [this] {
        const QListWidgetItem* item = m_commands->currentItem();
        m_addButton->setEnabled(item && (item->data(kIdRole).isValid() || item->data(kMenuRole).isValid()));
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] { _AddToToolbar(); });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_state.RemoveToolbarItem(m_toolbar->currentRow()))
            _FillToolbar();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        m_state.ResetToolbar();
        _FillToolbar();
    });

    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(u"类别:"_s, page), 0, 0);
    grid->addWidget(new QLabel(u"命令:"_s, page), 0, 1);
    grid->addWidget(new QLabel(u"工具栏 Standard:"_s, page), 0, 2);
    grid->addWidget(m_categories, 1, 0);
    grid->addWidget(m_commands, 1, 1);
    grid->addWidget(m_toolbar, 1, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(m_addButton);
    row->addWidget(remove);
    row->addWidget(reset);
    row->addStretch();
    grid->addLayout(row, 2, 0, 1, 3);

    m_categories->setCurrentRow(0);
    _FillToolbar();
    return page;
}

void CCustomizeSheet::_FillCommands()
{
    m_commands->clear();
    const QListWidgetItem* category = m_categories->currentItem();
    if (!category)
        return;
    const QString name = category->text();
    if (name == kBuiltInMenus) {
        for (const QString& title : DocumentPopups()) {
            auto* item = new QListWidgetItem(title, m_commands);
            item->setData(kMenuRole, title);
        }
    } else if (name == kNewMenu) {
        // A new menu is filled by dragging commands onto it, which this sheet
        // does not offer; it is listed so the category is complete.
        new QListWidgetItem(kNewMenu, m_commands);
    } else {
        for (int id : CommandsOfCategory(name)) {
            auto* item = new QListWidgetItem(CommandName(id), m_commands);
            item->setData(kIdRole, id);
        }
    }
    m_commands->setCurrentRow(m_commands->count() > 0 ? 0 : -1);
    const QListWidgetItem* item = m_commands->currentItem();
    m_addButton->setEnabled(item && (item->data(kIdRole).isValid() || item->data(kMenuRole).isValid()));
}

void CCustomizeSheet::_FillToolbar()
{
    const int row = m_toolbar->currentRow();
    m_toolbar->clear();
    for (const CCommandBarsState::ToolbarItem& item : m_state.Toolbar()) {
        switch (item.kind) {
        case CCommandBarsState::ToolbarItem::Separator:
            m_toolbar->addItem(u"——"_s);
            break;
        case CCommandBarsState::ToolbarItem::Command:
            m_toolbar->addItem(CommandName(item.id));
            break;
        case CCommandBarsState::ToolbarItem::Menu:
            m_toolbar->addItem(item.menu + u" ▸"_s);
            break;
        }
    }
    m_toolbar->setCurrentRow(qMin(row, m_toolbar->count() - 1));
}

void CCustomizeSheet::_AddToToolbar()
{
    const QListWidgetItem* item = m_commands->currentItem();
    if (!item)
        return;
    bool added = false;
    if (item->data(kIdRole).isValid())
        added = m_state.AddToolbarCommand(item->data(kIdRole).toInt());
    else if (item->data(kMenuRole).isValid())
        added = m_state.AddToolbarMenu(item->data(kMenuRole).toString());
    if (added) {
        _FillToolbar();
        m_toolbar->setCurrentRow(m_toolbar->count() - 1);
    }
}

QWidget* CCustomizeSheet::_CreateKeyboardPage()
{
    auto* page = new QWidget;
    m_keyCategory = new QComboBox(page);
    m_keyCategory->addItems(KeyboardCategories());
    m_keyCommands = new QListWidget(page);
    m_keys = new QListWidget(page);
    m_newKey = new QKeySequenceEdit(page);
    m_keyOwner = new QLabel(page);
    auto* assign = new QPushButton(u"指定"_s, page);
    auto* remove = new QPushButton(u"删除"_s, page);
    auto* reset = new QPushButton(u"全部重置"_s, page);

    connect(m_keyCategory, &QComboBox::currentIndexChanged, this, [this] { _FillKeyCommands(); });
    connect(m_keyCommands, &QListWidget::currentRowChanged, this, [this] { _FillKeys(); });
    connect(m_newKey, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence& key) {
        const int owner = m_state.FindKeyOwner(key);
        m_keyOwner->setText(owner ? u"当前分配给: %1"_s.arg(CommandName(owner)) : QString());
    });
    connect(assign, &QPushButton::clicked, this, [this] { _AssignKey(); });
    connect(remove, &QPushButton::clicked, this, [this] { _RemoveKey(); });
    connect(reset, &QPushButton::clicked, this, [this] {
        m_state.ResetKeys();
        _FillKeys();
    });

    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(u"类别:"_s, page), 0, 0);
    grid->addWidget(m_keyCategory, 1, 0);
    grid->addWidget(new QLabel(u"命令:"_s, page), 2, 0);
    grid->addWidget(m_keyCommands, 3, 0, 4, 1);
    grid->addWidget(new QLabel(u"当前快捷键:"_s, page), 0, 1);
    grid->addWidget(m_keys, 1, 1, 3, 1);
    grid->addWidget(new QLabel(u"新快捷键:"_s, page), 4, 1);
    grid->addWidget(m_newKey, 5, 1);
    grid->addWidget(m_keyOwner, 6, 1);
    auto* column = new QVBoxLayout;
    column->addWidget(assign);
    column->addWidget(remove);
    column->addWidget(reset);
    column->addStretch();
    grid->addLayout(column, 1, 2, 6, 1);

    _FillKeyCommands();
    return page;
}

void CCustomizeSheet::_FillKeyCommands()
{
    m_keyCommands->clear();
    for (int id : CommandsOfCategory(m_keyCategory->currentText())) {
        auto* item = new QListWidgetItem(CommandName(id), m_keyCommands);
        item->setData(kIdRole, id);
    }
    m_keyCommands->setCurrentRow(m_keyCommands->count() > 0 ? 0 : -1);
    _FillKeys();
}

void CCustomizeSheet::_FillKeys()
{
    m_keys->clear();
    const QListWidgetItem* item = m_keyCommands->currentItem();
    if (!item)
        return;
    for (const QKeySequence& key : m_state.Keys(item->data(kIdRole).toInt()))
        m_keys->addItem(key.toString(QKeySequence::NativeText));
}

void CCustomizeSheet::_AssignKey()
{
    const QListWidgetItem* item = m_keyCommands->currentItem();
    const QKeySequence key = m_newKey->keySequence();
    if (!item || key.isEmpty())
        return;
    m_state.AssignKey(item->data(kIdRole).toInt(), key);
    m_newKey->clear();
    m_keyOwner->clear();
    _FillKeys();
}

void CCustomizeSheet::_RemoveKey()
{
    const QListWidgetItem* item = m_keyCommands->currentItem();
    const int row = m_keys->currentRow();
    if (!item || row < 0)
        return;
    const int id = item->data(kIdRole).toInt();
    const QList<QKeySequence> keys = m_state.Keys(id);
    if (row < keys.size())
        m_state.RemoveKey(id, keys[row]);
    _FillKeys();
}

QWidget* CCustomizeSheet::_CreateOptionsPage()
{
    auto* page = new QWidget;
    m_largeIcons = new QCheckBox(u"大图标"_s, page);
    m_screenTips = new QCheckBox(u"在工具栏上显示屏幕提示"_s, page);
    m_shortcutsInTips = new QCheckBox(u"在屏幕提示中显示快捷键"_s, page);
    m_largeIcons->setChecked(m_state.largeIcons);
    m_screenTips->setChecked(m_state.showScreenTips);
    m_shortcutsInTips->setChecked(m_state.showShortcutsInTips);
    m_shortcutsInTips->setEnabled(m_state.showScreenTips);

    connect(m_largeIcons, &QCheckBox::toggled, this, [this](bool on) { m_state.largeIcons = on; });
    connect(m_screenTips, &QCheckBox::toggled, this, [this](bool on) {
        m_state.showScreenTips = on;
        m_shortcutsInTips->setEnabled(on);
    });
    connect(m_shortcutsInTips, &QCheckBox::toggled, this,
            [this](bool on) { m_state.showShortcutsInTips = on; });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_largeIcons);
    layout->addWidget(m_screenTips);
    layout->addWidget(m_shortcutsInTips);
    layout->addStretch();
    return page;
}
