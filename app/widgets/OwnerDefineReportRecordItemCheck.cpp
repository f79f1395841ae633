#include "widgets/OwnerDefineReportRecordItemCheck.h"

using namespace Qt::StringLiterals;

COwnerDefineReportRecordItemCheck::COwnerDefineReportRecordItemCheck()
{
    HasCheckbox(true);
}

QString COwnerDefineReportRecordItemCheck::CheckedCaption()
{
    return u"Check State: Checked"_s;
}

QString COwnerDefineReportRecordItemCheck::UncheckedCaption()
{
    return u"Check State: Unchecked"_s;
}

int COwnerDefineReportRecordItemCheck::Compare(const CXTPReportRecordItem* other) const
{
    return (IsChecked() ? 1 : 0) - (other->IsChecked() ? 1 : 0);
}

QString COwnerDefineReportRecordItemCheck::GetGroupCaption() const
{
    return IsChecked() ? CheckedCaption() : UncheckedCaption();
}
