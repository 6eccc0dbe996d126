// Runs inside the game's page program before it starts: where the game finds its data.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  ENV["CREATOR_LIFE_ASSETS"] = "/assets";
});
