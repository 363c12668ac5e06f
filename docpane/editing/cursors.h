// The shapes of the mouse pointer.
#pragma once

#include "docpane/editing/tracker.h"

enum class Cursor { Arrow, Cross, ZoomMode, ZoomRect, SelectText, Note };

void UseCursor(Cursor cursor);
/// The one that says what a drag from that part of a selected box would do.
void UseCursor(Hit hit);
