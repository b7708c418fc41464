#pragma once

#include "analysis/analysis_host.h"
#include "app/acq/acq_callbacks.h"
#include "display/display_callbacks.h"

class ScopeContext;

// How the libraries reach the current tab, on their own threads. Without a tab every callback gives an empty value.

DisplayCallbacks MakeDisplayCallbacks(ScopeContext& context);
AcqCallbacks MakeAcqCallbacks(ScopeContext& context);

/// Points the analysis library's plain functions at `context`; with null they give empty values from then on.
AnalysisHost BindAnalysisHost(ScopeContext* context);
