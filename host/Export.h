/*
 * Exports the host's marked symbols when VyHost_EXPORTS is defined, and imports them otherwise.
 */
#pragma once

#ifdef VyHost_EXPORTS
#define VY_HOST_API __declspec(dllexport)
#else
#define VY_HOST_API __declspec(dllimport)
#endif
