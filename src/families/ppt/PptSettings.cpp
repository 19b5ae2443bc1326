/*
 * Builds the "PPT" settings table once. It holds the duration (default 300), one flag per net
 * category ticked by default, simplification off and feedback on, each bound to its configuration
 * field. It also maps the category flags read back from saved values onto allowed net types.
 */
#include "PptSettings.h"

namespace cv {

QString ppt_keys::Layer(int category)
{
    // Category 0 gives "PPTLayer1", and category 8 gives "PPTLayer9".
    return QStringLiteral("PPTLayer%1").arg(category + 1);
}

QString PptNoCategoryMessage()
{
    return QStringLiteral("At least one dice surface type has to be selected.");
}

const SettingsTable& pptSettingsTable()
{
    // The lambda runs only on the first call; later calls return the same static table.
    static const SettingsTable table = [] {
        std::vector<SettingSpec> specs;
        SettingSpec duration = StandardDurationSetting(ppt_keys::Duration);
        duration.defaultValue = QStringLiteral("300");
        specs.push_back(duration);

        for (int category = 0; category < PptNetCategories; ++category) {
            SettingSpec layer;
            layer.key = ppt_keys::Layer(category);
            layer.type = SettingType::Flag;
            layer.defaultValue = QStringLiteral("1");
            // Categories 0..8 take fields 1..9, so simplification and feedback follow at 10 and
            // 11.
            layer.configField = 1 + category;
            specs.push_back(layer);
        }
        // The check is hung on the last category spec, yet it inspects every category key. A key
        // missing from the inputs counts as unticked. When none is ticked, the problem points at
        // the first category's key.
        specs.back().extraCheck = [](const DialogInputs& inputs) -> std::optional<InputProblem> {
            for (int category = 0; category < PptNetCategories; ++category) {
                const auto it = inputs.find(ppt_keys::Layer(category));
                if (it != inputs.end() && it->second == QLatin1String("1"))
                    return std::nullopt;
            }
            return InputProblem { PptNoCategoryMessage(), ppt_keys::Layer(0), false, true };
        };

        SettingSpec simplification;
        simplification.key = ppt_keys::Simplification;
        simplification.type = SettingType::Flag;
        simplification.defaultValue = QStringLiteral("0");
        simplification.configField = 10;
        specs.push_back(simplification);

        // Copying the simplification spec gives feedback the Flag type; then key, default and
        // field are overridden.
        SettingSpec feedback = simplification;
        feedback.key = ppt_keys::Feedback;
        feedback.defaultValue = QStringLiteral("1");
        feedback.configField = 11;
        specs.push_back(feedback);

        return SettingsTable(QStringLiteral("PPT"), specs);
    }();
    return table;
}

std::array<bool, PptNetTypes> PptNetsAllowed(const SettingValues& values)
{
    // Reads each category flag from the saved values and passes them to the PptTasks overload,
    // which expands categories to net types.
    std::array<bool, PptNetCategories> categories {};
    for (int category = 0; category < PptNetCategories; ++category)
        categories[category] = values.flag(ppt_keys::Layer(category));
    return PptNetsAllowed(categories);
}

} // namespace cv
