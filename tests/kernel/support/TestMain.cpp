#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

// Every test process gets a program folder of its own, so that parallel
// test processes never share a solar.ini or a work folder.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QDir().mkpath(TestProgramFolder());
    SetProgramFolderOverride(TestProgramFolder());
    return RUN_ALL_TESTS();
}
