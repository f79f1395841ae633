#pragma once

#include "design/DesignTables.h"

#include <QDialog>

class QTableWidget;

// "小时变化系数表": the design database's hourly variation coefficient Kh by
// number of residents, for reading only.
class DialogPipgQgDesignGongReKh : public QDialog
{
    Q_OBJECT
public:
    explicit DialogPipgQgDesignGongReKh(QWidget* parent = nullptr);

    int DoModal();

    QTableWidget* GetGrid() const { return m_grid; }

private:
    QTableWidget* m_grid = nullptr;
    KhTable m_table;
};
