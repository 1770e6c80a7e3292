/*
 * Gives one numeric resource identifier, 4100, a name to share.
 */
#pragma once

#define IDD_TIMER 4100
