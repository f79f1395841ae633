#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the hot-water quota dialog of the wizard gives the water demand
// dialog's "增加户型": the user group's name, the lower limit of its quota
// (L per person and day) and its water temperature (°C).
struct CWaterQuotaChoice
{
    QString name;
    double lowerQuota = 0.0;
    double temperature = 0.0;
};

// Runs the quota dialog over parent; nothing when it is cancelled.
using WaterQuotaDialogRunner = std::function<std::optional<CWaterQuotaChoice>(QWidget* parent)>;

// Installs the runner (an empty one removes it); the quota dialog's own
// source installs it. Until then "增加户型" stays disabled.
void SetWaterQuotaDialogRunner(WaterQuotaDialogRunner runner);
bool HasWaterQuotaDialog();
// Nothing when no runner is installed or the dialog is cancelled.
std::optional<CWaterQuotaChoice> RunWaterQuotaDialog(QWidget* parent);
