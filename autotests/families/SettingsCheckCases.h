#pragma once
// Table-driven checks of a family's settings table, shared by the family tests.
#include "families/common/SettingsTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace cv::test {

struct InputCheckCase {
    const char* name;
    DialogInputs in;
    QString message; // empty: the inputs pass
    QString key;
    std::optional<bool> clear = {}; // checked when given
};

// The dialog's checks give each case's message for its box, or pass.
inline void expectInputChecks(const SettingsTable& table, const std::vector<InputCheckCase>& cases)
{
    for (const InputCheckCase& c : cases) {
        const auto problem = table.checkInputs(c.in);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(problem) << c.name << ": " << (problem ? problem->message.toStdString() : std::string());
            continue;
        }
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(problem->message, c.message) << c.name;
        EXPECT_EQ(problem->key, c.key) << c.name;
        if (c.clear) {
            EXPECT_EQ(problem->clearBox, *c.clear) << c.name;
        }
    }
}

// The check of a received configuration string, taking its first `fields` fields.
inline QString checkConfig(const SettingsTable& table, const char* config, int fields)
{
    return table.checkConfigFields(QString::fromLatin1(config).split(QLatin1Char(';')).mid(0, fields));
}

} // namespace cv::test
