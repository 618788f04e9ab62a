// Stand-in for the embedded web application: loads the gift data the desktop client serves and
// shows how much of it is cached.
(function () {
  "use strict";
  var app = document.getElementById("app");
  WebAssembly.instantiateStreaming(fetch("canvaskit/canvaskit.wasm")).catch(function () {});
  fetch("/gifts_data.json").then(function (r) { return r.text(); }).then(function (text) {
    app.textContent = text.length ? "Gifts loaded" : "No gifts cached yet";
  }).catch(function () { app.textContent = "Gift data unavailable"; });
})();
