// The unit tests under Node see the real files (NODERAWFS) and the caller's environment, as the
// desktop's do (CREATOR_LIFE_ASSETS, TMPDIR, HOME).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  Object.assign(ENV, process.env);
});
