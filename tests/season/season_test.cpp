// A whole season on one data folder, stage after stage, the way the office
// works it: two stations, the real entry save, draws, calculation, reports,
// finals, web site, exchange files, backup and the season roll-over. After
// each stage the season's invariants are checked, each as a test of its own.
#include "season.h"

#include <gtest/gtest.h>

using namespace season;

namespace {

class StageTest : public ::testing::Test {
public:
    explicit StageTest(std::function<void(World&)> body) : body_(std::move(body)) {}
    void TestBody() override
    {
        World& w = world();
        if (!w.broken.isEmpty()) GTEST_SKIP() << "an earlier stage failed: " << w.broken.toStdString();
        body_(w);
        if (HasFatalFailure() || HasNonfatalFailure())
            w.broken =
                QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    }

private:
    std::function<void(World&)> body_;
};

class InvariantTest : public ::testing::Test {
public:
    explicit InvariantTest(const Invariant& inv) : inv_(inv) {}
    void TestBody() override
    {
        World& w = world();
        if (!w.broken.isEmpty()) GTEST_SKIP() << "an earlier stage failed: " << w.broken.toStdString();
        const QStringList problems = inv_.check(w);
        for (const QString& p : problems) ADD_FAILURE() << p.toStdString();
    }

private:
    Invariant inv_;
};

// Registered in season order; the binary runs as one test so that the stages
// share the folder.
const bool registered = [] {
    int n = 0;
    for (const Stage& st : stages()) {
        ++n;
        const std::string suite =
            QStringLiteral("Season%1_%2").arg(n, 2, 10, QLatin1Char('0')).arg(st.name).toStdString();
        const auto body = st.run;
        ::testing::RegisterTest(suite.c_str(), "StageRuns", nullptr, nullptr, __FILE__, __LINE__,
                                [body]() -> ::testing::Test* { return new StageTest(body); });
        for (const Invariant& inv : invariants()) {
            if (!inv.appliesAfter(st.name)) continue;
            ::testing::RegisterTest(suite.c_str(), inv.name.toStdString().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                    [inv]() -> ::testing::Test* { return new InvariantTest(inv); });
        }
    }
    return true;
}();

}  // namespace
