/*
 * Marks a declaration as exported while VyCommonBase_EXPORTS is defined, as in the library's own
 * build, and as imported everywhere else.
 */
#pragma once

#ifdef VyCommonBase_EXPORTS
#define VY_API __declspec(dllexport)
#else
#define VY_API __declspec(dllimport)
#endif
