/*
 * Registers two template classes by name, with schemas 3 and 1.
 */
#include "tests/store/RoofTemplate.h"

IMPLEMENT_SERIAL(Vy_RoofTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(Vy_WallTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 1)
