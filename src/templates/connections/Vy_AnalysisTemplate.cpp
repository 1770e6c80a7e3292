/*
 * Lists the analysis settings in stored order for the archive; `OptionK` closes the record and
 * exists from schema 2 on.
 */
#include "templates/connections/Vy_AnalysisTemplate.h"

VY_IMPLEMENT_SETTINGS(Vy_AnalysisTemplate, 2)
VY_SETTINGS_ARCHIVE(Vy_AnalysisTemplate)
VY_SETTINGS_COPY(Vy_AnalysisTemplate)

Vy_AnalysisTemplate::Vy_AnalysisTemplate() = default;

Vy_AnalysisTemplate::~Vy_AnalysisTemplate() = default;

void Vy_AnalysisTemplate::describe(SettingsFields& f) {
    f.plain(OptionA, OptionB, OptionC, OptionD, OptionE, OptionF, OptionG, OptionH, OptionI, OptionJ).scaled(LengthA);
    f.since(2).plain(OptionK);
}
