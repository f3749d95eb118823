// The client's state is process-wide, so no two tests may share a process. CTest starts one for each; when several
// tests are chosen by hand, the program starts itself again for each of them.

#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace {

class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        if (tests.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run())
                    failed += !Passes(std::string(suite.name()) + "." + test.name());
            }
        }
        std::cout << tests.test_to_run_count() - failed << " passed, " << failed << " failed" << std::endl;
        _exit(failed != 0);
    }

    static bool Passes(const std::string& name)
    {
        const ProcessEnd end = InSeparateProcess([&] {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execl("/proc/self/exe", "zo-tests", ("--gtest_filter=" + name).c_str(), nullptr);
            _exit(127);
        });
        if (end.exitCode != 0)
            std::cout << end.errorOutput << name << " ended with code " << end.exitCode << "\n\n";
        return end.exitCode == 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);

    // A test without a sandbox still leaves its log file in no folder that matters.
    if (chdir(BuildFolder().c_str()) != 0)
        return 1;
    return RUN_ALL_TESTS();
}
