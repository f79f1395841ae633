#pragma once

// Shared pieces of the file readers' fuzz harnesses: a silent message hook
// that counts, a scratch folder of the process, the project every input
// starts from, and the checks that end the run on a broken promise.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Installs the counting hook (once) and makes the scratch folder the
// program folder.
void Initialise();

// Messages shown through the kernel's hook since the last ResetMessages.
void ResetMessages();
int MessageCount();
QString LastMessage();

// A path in the process's scratch folder (removed at exit).
QString ScratchPath(const QString& name);

// Writes the bytes to path (creating its folder).
void WriteBytes(const QString& path, const uint8_t* data, std::size_t size);
void WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// Builds the project every input starts from (a small template, a box
// building with collectors, a shelter) and keeps its save.
void BuildBaselineProject();

// The application's project saved to a scratch file, as bytes.
QByteArray SaveProject(const QString& name = QStringLiteral("check.tmprj"));

// The checks after a reader ran on an input (messages counted from the
// last ResetMessages). Refused: the last message is refusal (any message
// when refusal is empty) and the project is still the baseline's save.
// Accepted: no message, and the project saves and loads back to the same
// save; the baseline is then put back. A failed check ends the process.
void ExpectRefusedOrRoundTrip(const char* reader, bool accepted, const QString& refusal);
// Its two halves: the project is still the baseline's save; the project
// saves and loads back to the same save, then the baseline is put back.
void ExpectProjectUnchanged(const char* reader);
void ExpectSaveLoadsBack(const char* reader);

// Ends the run (abort, so the fuzzer keeps the input) when ok is false.
void Require(bool ok, const char* reader, const char* what);
void Require(bool ok, const char* reader, const char* what, const QString& detail);

} // namespace fuzz
