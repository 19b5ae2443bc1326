#pragma once
// The record lines of the plan file and of single-plan files.
//
// Every value stands on a line of its own between double quotes, ended by CR LF, in
// Windows-1252. A plan is a PLAN record of 10 lines followed by one TEST record of 11
// lines per test:
//   PLAN, PlanID, Name, RandomOrder, Schedule, PassesRequired, RepeatMinutes,
//         LastTrainingTime, NextDateIndex, CyclePosition
//   TEST, TestID, ReservedText, Reserved1, Reserved2, Target, LastRunTime,
//         LastDateIndex, PassesLeft, DoneInCycle, TestName
// Flags are "1" and "0". Nothing inside a value is escaped: a double quote would end the
// value when it is read back, so the writer puts an apostrophe in its place. There is no
// header and no end mark; no plans give no bytes.
#include "training/PlanTypes.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <vector>

namespace cv {

// The goal in percent rounded to two decimals (half to even), shortest form: "80",
// "72.5", "66.67". `separator` is the decimal separator to write.
QString FormatTarget(float target, QChar separator);
// The decimal separator of the user's number format.
QChar RegionalDecimalSeparator();

// A text as a value of the record syntax holds it: a double quote becomes an apostrophe.
QString PlanFileValue(QString text);
// The plan with every text field as the record syntax holds it.
void CleanPlanTexts(TrainingPlan& plan);

QByteArray writePlanRecord(const TrainingPlan& plan, QChar separator = RegionalDecimalSeparator());
QByteArray writePlanRecords(
    const std::vector<TrainingPlan>& plans, QChar separator = RegionalDecimalSeparator());

struct PlanRecordsRead {
    std::vector<TrainingPlan> plans;
    int droppedTests = 0; // TEST records before the first PLAN record
    int skippedValues = 0; // values that were neither a tag nor part of a record
};

// Reads every PLAN record and the TEST records behind it. Values are read one at a
// time: blanks are skipped; a value in double quotes runs to the next double quote
// (commas, semicolons and line ends included) and reading goes on after the next comma
// or line end; an unquoted value runs to the next comma or line end. Numbers accept "."
// and ","; a value that is not a number, or out of the field's range, leaves the field
// empty or 0. Anything that is not a tag is passed over value by value, and a record
// cut short by the end of the data keeps its missing fields empty or 0.
PlanRecordsRead readPlanRecords(const QByteArray& bytes);

} // namespace cv
