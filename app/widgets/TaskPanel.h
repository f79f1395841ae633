#pragma once

#include <QIcon>
#include <QTreeWidget>

#include <vector>

class CTaskPanel;

// A link item of a task panel group: an id, a caption and an image index
// into the panel's image list.
class CTaskPanelItem : public QTreeWidgetItem
{
public:
    CTaskPanelItem(int id, int image);

    int GetID() const { return m_nID; }
    int GetIconIndex() const { return m_nImage; }
    QString GetCaption() const { return text(0); }
    void SetCaption(const QString& caption) { setText(0, caption); }

private:
    int m_nID;
    int m_nImage;
};

// A group of a task panel: a caption over its link items.
class CTaskPanelGroup : public QTreeWidgetItem
{
public:
    CTaskPanelGroup(int id, const QString& caption);

    int GetID() const { return m_nID; }
    QString GetCaption() const { return text(0); }

    CTaskPanelItem* AddLinkItem(int id, int image);
    int GetItemCount() const { return childCount(); }
    // The n-th item (from 0), or null.
    CTaskPanelItem* GetAt(int index) const;

private:
    int m_nID;
};

// A panel of groups with link items, driven by mouse and keyboard: a click
// or Space on an item reports it clicked (code 1); a double-click or Enter
// reports it double-clicked (code 8). Moving the focus with the keys
// selects the focused item and reports it clicked.
class CTaskPanel : public QTreeWidget
{
    Q_OBJECT
public:
    enum Notify : int { NotifyClick = 1, NotifyDblClick = 8 };

    explicit CTaskPanel(QWidget* parent = nullptr);

    CTaskPanelGroup* AddGroup(int id, const QString& caption);
    void RemoveAllGroups();
    int GetGroupCount() const { return topLevelItemCount(); }
    CTaskPanelGroup* GetGroup(int index) const;

    // The images the items' indexes refer to; the vector must outlive the
    // panel's items. An index beyond it shows no image.
    void SetImageList(const std::vector<QIcon>* images, QSize size);
    QIcon GetImage(int index) const;

    // The height that shows every group and item without scrolling.
    int ContentHeight() const;

    // Selects item (null clears) without reporting it.
    void SelectItem(CTaskPanelItem* item);

signals:
    void ItemNotify(int code, CTaskPanelItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _Refresh(QTreeWidgetItem* item);

    const std::vector<QIcon>* m_pImages = nullptr;
};
