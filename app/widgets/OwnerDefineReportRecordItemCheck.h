#pragma once

#include "widgets/ReportControl.h"

// A check-box cell without text, unchecked at first; it sorts unchecked
// rows first and groups rows by their check state.
class COwnerDefineReportRecordItemCheck : public CXTPReportRecordItemText
{
public:
    COwnerDefineReportRecordItemCheck();

    static QString CheckedCaption();   // "Check State: Checked"
    static QString UncheckedCaption(); // "Check State: Unchecked"

    int Compare(const CXTPReportRecordItem* other) const override;
    QString GetGroupCaption() const override;
};
