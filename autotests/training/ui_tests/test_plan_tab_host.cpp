// The plan tab on a host that is not the main window: it reaches its host only through
// the page-host interface.
#include "PlanTabFixture.h"

namespace cv::test {

namespace {

class ProbeHost : public QWidget, public PageHost {
public:
    ProbeHost()
    {
        resize(1024, 768);
        for (auto& page : pages) {
            page = new QWidget(this);
            page->setGeometry(0, 0, 1024, 768);
            page->hide();
        }
    }
    QWidget* hostWindow() override { return this; }
    QWidget* page(int index) const override { return pages[std::size_t(index)]; }
    void showTestResults() override { ++resultRefreshes; }
    void setPlanPageHandlers(std::function<void()> load, std::vector<std::function<void()>> handlers) override
    {
        loadPlans = std::move(load);
        commands = std::move(handlers);
    }
    std::array<QWidget*, 5> pages {};
    std::function<void()> loadPlans;
    std::vector<std::function<void()>> commands;
    int resultRefreshes = 0;
};

} // namespace

TEST_F(PlanTabTest, PlanTabNeedsOnlyItsPageHost)
{
    newPlans({ "Alpha" });
    ProbeHost host;
    PlanTab* hosted = installPlanTab(host, model, store, &prompts);
    ASSERT_EQ(host.commands.size(), 15u) << "the plan commands, ids 9 to 23";
    EXPECT_EQ(hosted->parent(), &host);
    EXPECT_EQ(hosted->lstPlaene->window(), &host);
    ASSERT_TRUE(host.loadPlans);
    host.loadPlans();
    EXPECT_EQ(hosted->lstPlaene->count(), 1);
    // The second command is "new plan": it runs on the hosted tab.
    prompts.answers.push_back(QStringLiteral("Beta"));
    host.commands[1]();
    EXPECT_EQ(hosted->lstPlaene->count(), 2);
    model.setView(tab); // back to the main window's tab for the fixture's tear-down
}

} // namespace cv::test
