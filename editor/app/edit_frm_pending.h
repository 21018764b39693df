// Stands in for partial translation and paragraph alignment until they are
// built: both do nothing.
#pragma once
