#pragma once

/** What the test decoder does, chosen by its first settings word. Its label for a code is "c<code>". */
enum ProbeMode {
    kProbeEcho,       /**< an item for every wave entry: its position and its word */
    kProbeGroups,     /**< codes 1-35 at 10, an idle 0 at 20, 36 and 37 at 30, 38 at 40 */
    kProbeNullResult, /**< a count without arrays */
    kProbeUntilStopped
};
