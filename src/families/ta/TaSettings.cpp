/*
 * Declares the word-problem test's settings table and checks the topic choices made in it. Each
 * entry carries its key, default, bounds, message and configuration field. The twenty topic
 * positions take fields 4 to 23, after mode, type, degree and duration. The topics are checked
 * together by taInputProblem, which the mode entry runs as its extra check.
 */
#include "TaSettings.h"

#include "TaGenerator.h"

#include "core/Helpers.h"

#include <limits>

namespace cv {

QString ta_keys::thema(int position)
{
    return QStringLiteral("Thema") + QString::number(position);
}

namespace {

// Entries built here accept 0..max, default to "0" and use the given message for values below the
// range.
SettingSpec numberEntry(const QString& key, int field, int32 max, const QString& message)
{
    SettingSpec s;
    s.key = key;
    s.defaultValue = QStringLiteral("0");
    s.min = 0;
    s.max = max;
    s.belowMessage = message;
    s.configField = field;
    return s;
}

// A topic position holds -1, which the box range checks do not read: taInputProblem
// checks the positions.
SettingSpec topicEntry(int position)
{
    SettingSpec s;
    s.key = ta_keys::thema(position);
    s.defaultValue = QStringLiteral("0");
    s.min = -1;
    s.max = TaTopicCount - 1;
    s.configField = 4 + position;
    s.checkedWhen = [](const DialogInputs&) { return false; };
    return s;
}

// A missing key gives nullopt, and so does a value that ToInt16 cannot read.
std::optional<int16> inputNumber(const DialogInputs& inputs, const QString& key)
{
    const auto it = inputs.find(key);
    return it == inputs.end() ? std::nullopt : ToInt16(it->second);
}

} // namespace

const SettingsTable& taSettingsTable()
{
    using namespace ta_keys;
    // Built once on first use. The order of the specs sets the table's order, with the mode first.
    static const SettingsTable table = [] {
        SettingSpec modus = numberEntry(Modus, 0, 1, ta_messages::Mode);
        modus.extraCheck = taInputProblem;

        const SettingSpec dauer = SeminarMinutesSetting(Dauer, 3);

        std::vector<SettingSpec> specs { modus, numberEntry(Typ, 1, 2, ta_messages::Type) };
        for (int i = 0; i < TopicPositions; ++i)
            specs.push_back(topicEntry(i));
        specs.push_back(numberEntry(Level, 2, 2, ta_messages::Level));
        specs.push_back(dauer);
        return SettingsTable(QStringLiteral("TA"), specs);
    }();
    return table;
}

std::vector<int16> taTopics(const SettingValues& values)
{
    std::vector<int16> topics;
    for (int i = 0; i < ta_keys::TopicPositions; ++i) {
        // Every position is read, and each one holding 0..TaTopicCount-1 is kept, so a -1 gap does
        // not end the list.
        const int32 topic = values.number(ta_keys::thema(i));
        if (topic >= 0 && topic < TaTopicCount)
            topics.push_back(int16(topic));
    }
    return topics;
}

std::optional<InputProblem> taInputProblem(const DialogInputs& inputs)
{
    using namespace ta_keys;
    std::vector<int16> topics;
    for (int i = 0; i < TopicPositions; ++i) {
        const QString key = thema(i);
        // Positions absent from the inputs are skipped, not treated as -1.
        if (inputs.find(key) == inputs.end())
            continue;
        const auto topic = inputNumber(inputs, key);
        // An unreadable or out-of-range value is reported with its key. A value of -1 marks an
        // empty position and is passed over.
        if (!topic || *topic < -1 || *topic >= TaTopicCount)
            return InputProblem { ta_messages::Topic, key, false, false };
        if (*topic >= 0)
            topics.push_back(*topic);
    }
    if (topics.empty())
        return InputProblem { ta_messages::NoTopic, {}, false, false };
    // Refused only when the single enabled topic is TaEquations and the type is calculation. A
    // missing type gives nullopt, which never equals TaCalculation.
    if (topics.size() == 1 && topics.front() == TaEquations
        && inputNumber(inputs, Typ) == int16(TaCalculation))
        return InputProblem { ta_messages::EquationsOnly, {}, false, false };
    return std::nullopt;
}

} // namespace cv
