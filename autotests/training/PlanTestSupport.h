#pragma once
// Shared pieces of the training-plan tests: a scripted random source, recording prompt
// and view fakes, and builders for plans.
#include "core/Addons.h"
#include "core/Random.h"
#include "registry/TestTable.h"
#include "training/PlanServices.h"
#include "training/PlanTypes.h"

#include <QDateTime>
#include <QStringList>

#include <deque>
#include <memory>

namespace cv::test {

// Gives RandomInteger(low, high) the whole numbers queued with `integer`; once the queue
// is empty every draw is 0.
class ScriptedRandom : public RandomSource {
public:
    // Queues one result of RandomInteger over a span of `span` numbers starting at 0.
    void integer(int value, int span)
    {
        const float r = (float(value) + 0.5f) / float(span);
        m_values.insert(m_values.end(), { r, r, r });
    }
    float next() override
    {
        if (m_values.empty())
            return 0.0f;
        const float v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<float> m_values;
};

// Installs a random source for the lifetime of the object.
class RandomScope {
public:
    explicit RandomScope(std::unique_ptr<RandomSource> source)
        : m_previous(setRng(std::move(source)))
    {
    }
    ~RandomScope() { setRng(std::move(m_previous)); }

private:
    std::unique_ptr<RandomSource> m_previous;
};

// A message box as the fakes note it: its icon, ": " and its text.
inline QString planBox(PlanPrompts::Icon icon, const QString& text)
{
    switch (icon) {
    case PlanPrompts::Icon::Information:
        return QStringLiteral("information: ") + text;
    case PlanPrompts::Icon::Question:
        return QStringLiteral("question: ") + text;
    case PlanPrompts::Icon::Exclamation:
        return QStringLiteral("exclamation: ") + text;
    }
    return text;
}

class FakePrompts : public PlanPrompts {
public:
    void showMessage(const QString& text, const QString&, Icon icon) override
    {
        messages.append(text);
        boxes.append(planBox(icon, text));
    }
    bool askYesNo(const QString& text, const QString&, bool) override
    {
        questions.append(text);
        return answers.empty() ? false : takeAnswer();
    }
    bool takeAnswer()
    {
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<bool> answers;
    QStringList messages;
    QStringList boxes; // the messages with their icons (planBox)
    QStringList questions;
};

class FakeView : public PlanView {
public:
    void ShowPlanList(bool) override { calls.append(QStringLiteral("list")); }
    void ShowPlanTests() override { calls.append(QStringLiteral("tests")); }
    void ShowPlanProperties() override { calls.append(QStringLiteral("properties")); }
    void setMainWindowEnabled(bool enabled) override
    {
        mainWindowEnabled = enabled;
        calls.append(enabled ? QStringLiteral("enable") : QStringLiteral("disable"));
    }
    bool mainWindowEnabled = true;
    QStringList calls;
};

// The table of the built-in tests (ids 0-19 aptitude, 20-23 knowledge).
inline TestTable builtInTestTable()
{
    TestTable t;
    t.InitTestNames(AddonList(), 20, 4);
    return t;
}

// 1 January 2024 is a Monday: day 0 is Monday, 6 Sunday.
inline QDateTime weekTime(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2024, 1, 1).addDays(day), QTime(hour, minute, second));
}

inline PlanTest planTest(int16 id, const QString& name, int16 passesLeft, float target = 80.0f)
{
    PlanTest t;
    t.TestID = id;
    t.TestName = name;
    t.PassesLeft = passesLeft;
    t.Target = target;
    t.LastDateIndex = -1;
    return t;
}

} // namespace cv::test
