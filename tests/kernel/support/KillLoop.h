#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Kills a child process at random moments while it writes a file over and
// over, to show that a write interrupted anywhere leaves a usable file.

struct KillLoopResult
{
    int rounds = 0;                // kills done
    int childFailed = 0;           // rounds in which the child ended by itself
    std::vector<int> found;        // per content: kills after which the file held it
    QString firstProblem;          // empty when every check passed
};

// Runs rounds times: forks a child that calls write in an endless loop
// (write returns false to end the child with a failure), waits until the
// child starts (in three rounds of four also until it has completed one or
// two writes), kills it with SIGKILL after a random delay up to maxDelayMs
// and checks the file name in folder: it must hold one of contents whole.
// A kill between linking the written file under a name of its own and
// renaming it leaves a complete copy beside it, which no later write trips
// on; anything else left there is a problem. Then check gets the index of
// the content found and returns an empty text, or the problem. Stops at
// the first problem.
KillLoopResult RunKillLoop(int rounds, double maxDelayMs, const QString& folder, const QString& name,
                           const std::vector<QByteArray>& contents, const std::function<bool()>& write,
                           const std::function<QString(std::size_t)>& check);

// The expectations every kill test shares: all rounds ran, no problem, the
// child never failed, and each content was found after some kill (so the
// kills fell at different points of the writes).
void ExpectEveryKillLeftAWholeFile(const KillLoopResult& result, int rounds);

// Milliseconds one call of work takes (the mean of a few calls).
double MeasureMs(const std::function<void()>& work);
