#include "analysis/DialogEconomicAnalysisResult.h"

#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "simulation/SolarSimulationCal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kNoFigure = u"—"_s;

QString Figure(double value)
{
    if (!std::isfinite(value))
        return u"无法回收"_s;
    return Format("%.2f", value);
}

} // namespace

QStringList EconomicResultTexts(const SolarEconomyResult& result)
{
    return {Figure(result.HeatSaveYear),  Figure(result.MoneySave),      Figure(result.PaybackStatic),
            Figure(result.LifeSave),      Figure(result.PaybackDynamic), Figure(result.Co2Reduce / 1000.0)};
}

CDialogEconomicAnalysisResult::CDialogEconomicAnalysisResult(QWidget* parent)
    : CSimulationRunDialog(parent)
{
    setWindowTitle(u"经济分析结果"_s);
    const QString labels[6] = {u"太阳能热水系统年节能量:"_s, u"简单年节能费用:"_s,   u"静态回收期:"_s,
                               u"系统寿命期内总节能费用:"_s, u"动态回收期:"_s, u"系统寿命内二氧化碳减排量:"_s};
    const QString units[6] = {u"MJ"_s, u"元"_s, u"年"_s, u"元"_s, u"年"_s, u"吨"_s};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setReadOnly(true);
        m_fields[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_fields[i]->setMinimumWidth(140);
        QPalette palette = m_fields[i]->palette();
        palette.setColor(QPalette::Base, Qt::white);
        m_fields[i]->setPalette(palette);
        auto* label = new QLabel(labels[i], this);
        label->setBuddy(m_fields[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_fields[i], i, 1);
        grid->addWidget(new QLabel(units[i], this), i, 2);
    }
    m_status = new QLabel(this);
    m_status->setStyleSheet(u"color: rgb(200, 0, 0);"_s);
    m_exit = new QPushButton(u"退出"_s, this);
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &CDialogEconomicAnalysisResult::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The figures as they stand until the run ends.
    if (GetSolarApplication()->GetSimulationCal()->IsResultValid())
        ShowEconomicResults();
    else
        for (QLineEdit* field : m_fields)
            field->setText(kNoFigure);
    m_exit->setFocus();
}

void CDialogEconomicAnalysisResult::ShowEconomicResults()
{
    SolarSimulationCal* simulation = GetSolarApplication()->GetSimulationCal();
    if (!simulation->IsResultValid()) {
        for (QLineEdit* field : m_fields)
            field->setText(kNoFigure);
        m_status->setText(u"没有有效的模拟结果"_s);
        return;
    }
    const QStringList texts = EconomicResultTexts(*simulation->GetResultEconomy());
    for (int i = 0; i < 6; ++i)
        m_fields[i]->setText(texts[i]);
    m_status->clear();
}

void CDialogEconomicAnalysisResult::OnRunEnded(bool /*resultValid*/)
{
    ShowEconomicResults();
}
