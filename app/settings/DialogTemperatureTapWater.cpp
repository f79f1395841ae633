#include "settings/DialogTemperatureTapWater.h"

#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "widgets/CheckedCellDelegate.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowHeight = 33;
constexpr int kOriginalValueRole = Qt::UserRole + 1;
constexpr int kOriginalTextRole = Qt::UserRole + 2;

int ValidMode(int mode)
{
    return mode >= 0 && mode <= 2 ? mode : 0;
}

CSolarParamEnvironment& Environment()
{
    return GetSolarApplication()->GetParam()->Environment;
}

} // namespace

FieldSpec CDialogTemperatureTapWater::FieldOf(int mode)
{
    switch (ValidMode(mode)) {
    case ModeTransparency:
        return {u"大气透明度"_s, FieldRange::AboveTo(0, 1)};
    case ModeEnvironment:
        return {u"环境温度"_s, FieldRange::Closed(-60, 60)};
    default:
        return {u"自来水温度"_s, FieldRange::Closed(0, 50)};
    }
}

QString CDialogTemperatureTapWater::FormatValue(int mode, double value)
{
    return ValidMode(mode) == ModeTransparency ? Format("%.2f", value) : Format("%g", value);
}

QString CDialogTemperatureTapWater::CaptionOf(int mode)
{
    switch (ValidMode(mode)) {
    case ModeTransparency:
        return u"每个月大气透明度"_s;
    case ModeEnvironment:
        return u"环境温度°C"_s;
    default:
        return u"自来水温度(°C)"_s;
    }
}

CDialogTemperatureTapWater::CDialogTemperatureTapWater(int mode, QWidget* parent)
    : CSettingsDialog(CaptionOf(mode), parent)
    , m_mode(ValidMode(mode))
{
    m_model = new QStandardItemModel(1, 12, this);
    for (int month = 1; month <= 12; ++month) {
        m_model->setHorizontalHeaderItem(month - 1, new QStandardItem(u"%1月"_s.arg(month)));
        const double value = _Get(month);
        auto* cell = new QStandardItem(FormatValue(m_mode, value));
        cell->setData(value, kOriginalValueRole);
        cell->setData(cell->text(), kOriginalTextRole);
        cell->setTextAlignment(Qt::AlignCenter);
        m_model->setItem(0, month - 1, cell);
    }

    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->horizontalHeader()->setMinimumSectionSize(52);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setMinimumWidth(12 * 52 + 4);
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() + kRowHeight
                           + 2 * m_grid->frameWidth() + 2);
    m_grid->setCurrentIndex(m_model->index(0, 0));

    const FieldSpec field = FieldOf(m_mode);
    m_delegate = new CCheckedCellDelegate(m_grid, [field](const QModelIndex& index) {
        return std::optional<CellCheck>(CellCheck{field, u"%1月"_s.arg(index.column() + 1)});
    });
    if (m_mode == ModeTransparency) {
        // A transparency above 1 is taken as 1, with the reason.
        m_delegate->SetAdjust([](const QModelIndex&, QString& text) {
            const std::optional<double> value = ReadFieldNumber(text);
            if (value && *value - 1.0 > 1e-20) {
                ShowMessage(u"大气透明度值不能大于1"_s, MessageButtons::Ok, MessageIcon::Warning);
                text = u"1"_s;
            }
        });
    }

    LayOutWithButtons(m_grid);
}

double CDialogTemperatureTapWater::_Get(int month) const
{
    switch (m_mode) {
    case ModeTransparency:
        return Environment().GetCN(month);
    case ModeEnvironment:
        return Environment().GetTemperatureEnvironment(month);
    default:
        return Environment().GetTemperatureTapWater(month);
    }
}

void CDialogTemperatureTapWater::_Set(int month, double value)
{
    switch (m_mode) {
    case ModeTransparency:
        Environment().SetCN(month, value);
        break;
    case ModeEnvironment:
        Environment().SetTemperatureEnvironment(month, value);
        break;
    default:
        Environment().SetTemperatureTapWater(month, value);
        break;
    }
}

void CDialogTemperatureTapWater::OnOK()
{
    if (!m_delegate->FinishEdit())
        return;
    const FieldSpec field = FieldOf(m_mode);
    double values[12] = {};
    for (int column = 0; column < 12; ++column) {
        const QModelIndex index = m_model->index(0, column);
        const QString text = index.data().toString();
        if (!m_delegate->CheckCell(index, text))
            return;
        // A cell left as shown keeps the value it showed in full.
        values[column] = text == index.data(kOriginalTextRole).toString()
                             ? index.data(kOriginalValueRole).toDouble()
                             : *field.Check(text);
    }
    for (int month = 1; month <= 12; ++month)
        _Set(month, values[month - 1]);
    MarkSimulationDirty();
    accept();
}
