#include "support/KillLoop.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The index of the content bytes equal, or contents.size().
std::size_t Which(const std::vector<QByteArray>& contents, const QByteArray& bytes)
{
    return static_cast<std::size_t>(std::find(contents.begin(), contents.end(), bytes) - contents.begin());
}

QString CheckKilledWrite(const QString& folder, const QString& name, const std::vector<QByteArray>& contents,
                         std::size_t* found)
{
    const QByteArray now = ReadFileBytes(folder + u'/' + name);
    *found = Which(contents, now);
    if (*found == contents.size())
        return u"the file holds none of the contents (%1 bytes)"_s.arg(now.size());
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    others.removeAll(name);
    for (const QString& other : others) {
        if (Which(contents, ReadFileBytes(folder + u'/' + other)) == contents.size())
            return u"a partial file is left beside it: "_s + other;
    }
    return QString();
}

struct Writer
{
    pid_t pid = -1;
    int done = -1; // one byte arrives here per completed write
};

// Starts a child that calls write until it fails; pid -1 when none started.
Writer StartWriter(const std::function<bool()>& write)
{
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        const char go = 1;
        if (::write(ready[1], &go, 1) != 1)
            _exit(3);
        while (write()) {
            if (::write(ready[1], &go, 1) != 1)
                _exit(3);
        }
        _exit(2);
    }
    close(ready[1]);
    char go = 0;
    if (child > 0 && read(ready[0], &go, 1) == 1)
        return {child, ready[0]};
    close(ready[0]);
    return {};
}

// Waits until the child has completed writes writes (or has ended).
void AwaitWrites(const Writer& writer, int writes)
{
    char done = 0;
    for (int i = 0; i < writes && read(writer.done, &done, 1) == 1; ++i) {
    }
}

} // namespace

KillLoopResult RunKillLoop(int rounds, double maxDelayMs, const QString& folder, const QString& name,
                           const std::vector<QByteArray>& contents, const std::function<bool()>& write,
                           const std::function<QString(std::size_t)>& check)
{
    KillLoopResult result;
    result.found.assign(contents.size(), 0);
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_real_distribution<double> delay(0.0, maxDelayMs);
    for (int round = 0; round < rounds; ++round) {
        const Writer child = StartWriter(write);
        if (child.pid < 0) {
            result.firstProblem = u"the child did not start"_s;
            return result;
        }
        // On a loaded machine one write may outlast every random delay, so
        // that each kill found the file as the start left it. Some rounds
        // therefore wait for one or two whole writes before their delay:
        // the file then last held the first or the second write's content.
        AwaitWrites(child, round % 4 == 0 ? 0 : round % 2 == 1 ? 1 : 2);
        const double ms = delay(random);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        close(child.done);
        ++result.rounds;
        if (!WIFSIGNALED(status))
            ++result.childFailed;
        std::size_t found = 0;
        QString problem = CheckKilledWrite(folder, name, contents, &found);
        if (problem.isEmpty()) {
            ++result.found[found];
            problem = check(found);
        }
        if (!problem.isEmpty()) {
            result.firstProblem = u"round %1, killed after %2 ms: %3"_s.arg(round).arg(ms).arg(problem);
            return result;
        }
    }
    return result;
}

void ExpectEveryKillLeftAWholeFile(const KillLoopResult& result, int rounds)
{
    EXPECT_TRUE(result.firstProblem.isEmpty()) << result.firstProblem.toStdString();
    EXPECT_EQ(result.rounds, rounds);
    EXPECT_EQ(result.childFailed, 0);
    for (std::size_t i = 0; i < result.found.size(); ++i)
        EXPECT_GT(result.found[i], 0) << "content " << i << " was never found after a kill";
}

double MeasureMs(const std::function<void()>& work)
{
    constexpr int kTimes = 3;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kTimes; ++i)
        work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / kTimes;
}
