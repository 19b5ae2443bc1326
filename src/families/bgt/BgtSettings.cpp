/*
 * Builds, once, the table describing the character memory test's eight settings: their keys,
 * defaults, ranges, messages, configuration-string fields and which are flags. The two free sizes
 * are checked only when the mode input reads as the free mode, and the probe size also carries a
 * cross-check against the set size and the vowel option. The table lists the settings in file
 * order and, separately, the order in which the dialog checks its boxes.
 */
#include "BgtSettings.h"

#include "BgtSets.h"

#include "core/Helpers.h"
#include "families/common/NumberText.h"

namespace cv {

namespace {

// A missing or unreadable mode input counts as 0, so the free sizes go unchecked unless the mode
// reads exactly as BgtFreeMode (4).
bool freeModeChosen(const DialogInputs& inputs)
{
    const auto it = inputs.find(bgt_keys::Mode);
    return it != inputs.end() && ToInt16(it->second).value_or(0) == BgtFreeMode;
}

// No entry for the key gives no number; otherwise the box text goes through BoxNumber, which may
// itself yield none.
std::optional<int32> inputNumber(const DialogInputs& inputs, const QString& key)
{
    const auto it = inputs.find(key);
    if (it == inputs.end())
        return std::nullopt;
    return BoxNumber(it->second);
}

} // namespace

const SettingsTable& bgtSettingsTable()
{
    // The function-local static is built by the lambda on the first call only; every later call
    // returns the same table.
    static const SettingsTable table = [] {
        SettingSpec duration = StandardDurationSetting(bgt_keys::Duration);

        // Chosen by option buttons; only a received configuration can name another.
        SettingSpec mode;
        mode.key = bgt_keys::Mode;
        mode.defaultValue = QStringLiteral("0");
        mode.min = 0;
        mode.max = BgtModes - 1;
        mode.belowMessage = QStringLiteral("The mode must be 0 to 4.");
        mode.aboveMessage = mode.belowMessage;
        mode.configField = 1;

        SettingSpec show;
        show.key = bgt_keys::ShowDuration;
        show.defaultValue = QStringLiteral("15");
        // Display time in whole seconds, 1 to 60; the run window clamps the stored value to the
        // same range again.
        show.min = 1;
        show.max = 60;
        show.belowMessage = QStringLiteral("The display duration of the memory set must take at least 1 second.");
        show.aboveMessage = QStringLiteral("The display duration of the memory set must take at most 60 seconds.");
        show.configField = 4;

        SettingSpec quests;
        quests.key = bgt_keys::QuestsPerGiven;
        quests.defaultValue = QStringLiteral("20");
        quests.min = 1;
        quests.max = 10000;
        quests.belowMessage = QStringLiteral("The number of interrogations per memory set must be at least 1.");
        quests.aboveMessage = QStringLiteral("The number of interrogations per memory set must be at most 10000.");
        quests.configField = 5;

        // The free sizes are stored in every mode but checked only in the free mode.
        SettingSpec given;
        given.key = bgt_keys::NumGiven;
        given.defaultValue = QStringLiteral("0");
        given.min = 1;
        given.max = 20;
        given.belowMessage = QStringLiteral("The size of the memory set must be at least 1 character.");
        given.aboveMessage = QStringLiteral("The size of the memory set must be at most 20 characters.");
        given.emptyFailsRange = true;
        given.configField = 2;
        given.checkedWhen = freeModeChosen;

        // Copied from given, so the probe size inherits the default, the 1 to 20 range, the
        // empty-box rule and the free-mode condition; only the key, messages and field change.
        SettingSpec quest = given;
        quest.key = bgt_keys::NumQuest;
        quest.belowMessage = QStringLiteral("The number of interrogated characters must be at least 1.");
        quest.aboveMessage = QStringLiteral("The number of interrogated characters must be at most 20.");
        quest.configField = 3;
        // A probe must be able to miss the set, or no "no" probe could ever be drawn.
        quest.extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            // When either size is missing or unreadable, the cross-check stays silent and the
            // range checks alone decide.
            const auto setSize = inputNumber(inputs, bgt_keys::NumGiven);
            const auto probeSize = inputNumber(inputs, bgt_keys::NumQuest);
            const auto noVowels = inputs.find(bgt_keys::NoVowels);
            // The dialog input is compared with the text "1" itself, so any other text, or no
            // entry at all, lets vowels in.
            const bool vowelsAllowed = noVowels == inputs.end() || noVowels->second != QStringLiteral("1");
            // No problem is reported when BgtNoProbePossible answers true; otherwise the message
            // names the alphabet in use, 21 letters with vowels barred and 26 with them.
            if (!setSize || !probeSize || BgtNoProbePossible(*setSize, *probeSize, vowelsAllowed))
                return std::nullopt;
            InputProblem problem;
            problem.message = QStringLiteral(
                "The memory set and the interrogation must not hold more than %1 characters together.")
                                  .arg(BgtAlphabetSize(vowelsAllowed));
            // The problem points at the probe box and asks for it to be cleared and focused.
            problem.key = bgt_keys::NumQuest;
            problem.clearBox = true;
            problem.focusBox = true;
            return problem;
        };

        // On exactly when the stored value reads as the number 1.
        auto exactlyOne = [](const QString& value) { return ToInt16(value).value_or(0) == 1; };
        SettingSpec noVowels;
        noVowels.key = bgt_keys::NoVowels;
        noVowels.type = SettingType::Flag;
        noVowels.defaultValue = QStringLiteral("1");
        noVowels.configField = 6;
        noVowels.flagFromFile = exactlyOne;

        // Copied from noVowels, so feedback is also a flag read from the file through exactlyOne;
        // only its default, off, and its field differ.
        SettingSpec feedback = noVowels;
        feedback.key = bgt_keys::Feedback;
        feedback.defaultValue = QStringLiteral("0");
        feedback.configField = 7;

        // The settings file's order; the dialog checks the three always-checked boxes
        // before the free sizes.
        return SettingsTable(QStringLiteral("BGT"),
            { duration, mode, given, quest, show, quests, noVowels, feedback },
            { bgt_keys::Duration, bgt_keys::Mode, bgt_keys::ShowDuration, bgt_keys::QuestsPerGiven,
                bgt_keys::NumGiven, bgt_keys::NumQuest });
    }();
    return table;
}

} // namespace cv
