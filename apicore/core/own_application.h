#pragma once

/// Gives a process without a Qt application object one that needs no display, so that pictures can be drawn. It is
/// never deleted: at exit, parts of Qt that it needs are gone before this library is told.
void EnsureApplication();

/// Text cannot be drawn under a mere QCoreApplication.
bool CanDrawPictures();
