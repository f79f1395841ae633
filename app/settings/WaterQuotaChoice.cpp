#include "settings/WaterQuotaChoice.h"

namespace {

WaterQuotaDialogRunner& Runner()
{
    static WaterQuotaDialogRunner runner;
    return runner;
}

} // namespace

void SetWaterQuotaDialogRunner(WaterQuotaDialogRunner runner)
{
    Runner() = std::move(runner);
}

bool HasWaterQuotaDialog()
{
    return static_cast<bool>(Runner());
}

std::optional<CWaterQuotaChoice> RunWaterQuotaDialog(QWidget* parent)
{
    if (!Runner())
        return std::nullopt;
    return Runner()(parent);
}
