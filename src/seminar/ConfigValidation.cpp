/*
 * Keeps one check per fixed test id in a map, and registering an id again replaces its earlier
 * check. An id whose check is missing or empty counts as having none, so check() then returns
 * empty text.
 */
#include "ConfigValidation.h"

#include "TestRun.h"

namespace cv {

void ConfigValidators::registerValidator(int16 fixedId, ConfigValidator validator)
{
    m_validators[fixedId] = std::move(validator);
}

void ConfigValidators::unregisterValidator(int16 fixedId)
{
    m_validators.erase(fixedId);
}

bool ConfigValidators::hasValidator(int16 fixedId) const
{
    const auto it = m_validators.find(fixedId);
    return it != m_validators.end() && it->second;
}

QString ConfigValidators::check(int16 fixedId, const QString& config) const
{
    const auto it = m_validators.find(fixedId);
    if (it == m_validators.end() || !it->second)
        return {};
    return it->second(SplitACConfig(config));
}

ConfigValidators& configValidators()
{
    static ConfigValidators validators;
    return validators;
}

} // namespace cv
