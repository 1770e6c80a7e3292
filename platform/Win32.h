#pragma once
// The system headers, configured the same way for every module.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN

#include <windows.h>

#include <commctrl.h>

#undef GetCurrentTime // a leftover of 16-bit Windows that would rename a member of CTime

#ifdef VyPlatform_EXPORTS
#define VY_PLATFORM_API __declspec(dllexport)
#else
#define VY_PLATFORM_API __declspec(dllimport)
#endif
