#pragma once
// The checks a configuration string must pass before a participant runs it. Each test
// family registers the same checks its settings dialog makes, by fixed test id; the
// participant asks here before it starts a test the instructor sent.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace cv {

// Gets the fields of the configuration string (SplitACConfig); returns why they cannot
// be run, or an empty text when they can.
using ConfigValidator = std::function<QString(const QStringList& fields)>;

class ConfigValidators {
public:
    void registerValidator(int16 fixedId, ConfigValidator validator);
    void unregisterValidator(int16 fixedId);
    bool hasValidator(int16 fixedId) const;
    // Why the configuration cannot be run; empty when it can, or when the test has no
    // checks of its own.
    QString check(int16 fixedId, const QString& config) const;

private:
    std::map<int16, ConfigValidator> m_validators;
};

ConfigValidators& configValidators();

} // namespace cv
