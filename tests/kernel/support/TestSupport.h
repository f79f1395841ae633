#pragma once

#include "platform/MessageHook.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Records every kernel message while alive and answers with a fixed result.
class MessageRecorder
{
public:
    explicit MessageRecorder(MessageResult answer = MessageResult::Ok);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<KernelMessage>& messages() const { return m_messages; }
    std::vector<QString> texts() const;
    void clear() { m_messages.clear(); }

private:
    std::vector<KernelMessage> m_messages;
    MessageHook m_previous;
};

// The build's program folder, which holds the shipped data (build/bin).
QString ShippedProgramFolder();

// The temporary program folder this test process started with.
QString TestProgramFolder();

// A fresh empty folder below the process's temporary folder.
QString MakeScratchFolder();

// The whole file, or nothing when it cannot be read.
QByteArray ReadFileBytes(const QString& path);

// True when running under CI (CI=true): checks that would skip must fail.
bool InCi();
