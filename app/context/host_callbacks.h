#pragma once

#include <mutex>

#include "app/context/scope_context.h"

// How the libraries reach the current tab, on their own threads. Without a tab every callback gives an empty value.

/// All of the below, for `context`, whose analysis host this binds.
LibraryHosts MakeLibraryHosts(ScopeContext& context);

DisplayCallbacks MakeDisplayCallbacks(ScopeContext& context);
AcqCallbacks MakeAcqCallbacks(ScopeContext& context);

/// Points the analysis library's plain functions at `context`; with null they give empty values from then on.
AnalysisHost BindAnalysisHost(ScopeContext* context);

/// Hold this while a frame and its results are stored in a tab. No draw pass starts meanwhile, so none shows the new
/// traces with the decodes or math of the frame before. A running pass is not waited for.
[[nodiscard]] std::unique_lock<std::mutex> LockFrameHandOver();
