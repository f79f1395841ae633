#pragma once

// stub: replaced by its own implementation (the report progress window).

// The thread that owns the report progress window.
class CAssistWinThreadReport
{
public:
    CAssistWinThreadReport() = default;
    virtual ~CAssistWinThreadReport() = default;
};
