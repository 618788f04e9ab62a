// Stand-in for the embedded web application: one small screen per route (the URL fragment), the
// two channels named from it, the language from the query, and the start and first-frame calls
// the host waits for.
(function () {
  "use strict";
  var app = document.getElementById("app");
  var route = (location.hash || "#/").replace(/^#\/?/, "");
  var language = new URLSearchParams(location.search).get("languageCode") || "en";
  var eventChannel = "com.brevont.chat/" + route + "/event";
  var methodChannel = "com.brevont.chat/" + route + "/method";
  var received = [];
  window.__app = { route: route, language: language, events: received };

  function call(method, params) {
    return window.base_method_channel(methodChannel, method, JSON.stringify(params || {}));
  }
  function el(tag, text, attrs) {
    var node = document.createElement(tag);
    if (text) node.textContent = text;
    Object.keys(attrs || {}).forEach(function (k) { node.setAttribute(k, attrs[k]); });
    return node;
  }
  function button(text, onClick, plain) {
    var b = el("button", text, plain ? { "class": "plain" } : {});
    b.addEventListener("click", onClick);
    return b;
  }
  var eventsView = el("div", "", { "class": "events", id: "events" });

  // Events of this route only; another route's events are dropped.
  window.base_event_channel = function (event) {
    if (!event || event.event_channel_name !== eventChannel) return;
    received.push(event);
    var shown = {};
    Object.keys(event).forEach(function (k) {
      if (k !== "event_channel_name" && k !== "login_key" && k !== "password") shown[k] = event[k];
    });
    eventsView.textContent = JSON.stringify(shown);
  };

  var screens = {
    // The chat text colours the client names, a default that clears the choice, and a free entry.
    text_color: function () {
      app.appendChild(el("h1", "Text colour"));
      var preview = el("div", "", { id: "preview" });
      var avatar = el("img", "", { id: "avatar", width: "32", height: "32", alt: "", style: "display:none" });
      var nick = el("span", "", { id: "nickname" });
      preview.appendChild(avatar);
      preview.appendChild(nick);
      app.appendChild(preview);
      var palette = ["#190BB5", "#4A3DD9", "#008080", "#2FA3DE", "#215034", "#089B8D", "#00BF6D",
        "#6BDA3A", "#89CE00", "#CA374C", "#A63C76", "#CC5500", "#FF6F61", "#FFC107", "#2A2B59",
        "#4C395E", "#7F5472", "#A37E85", "#BA988E"];
      function choose(color) { call("on_color_selected", { color: color }); }
      var defaultSwatch = el("span", "", { "class": "swatch", id: "default_color", "data-color": "#ff1a1d1f",
        title: "Default", style: "background:#1a1d1f" });
      defaultSwatch.addEventListener("click", function () { choose("#ff1a1d1f"); });
      app.appendChild(defaultSwatch);
      var swatches = [defaultSwatch];
      palette.forEach(function (color) {
        var swatch = el("span", "", { "class": "swatch", "data-color": color, style: "background:" + color });
        swatch.addEventListener("click", function () { choose(color); });
        app.appendChild(swatch);
        swatches.push(swatch);
      });
      // The stored colour is marked on its swatch; a typed colour of no swatch marks none.
      function mark(color) {
        swatches.forEach(function (swatch) {
          swatch.classList.toggle("selected", swatch.getAttribute("data-color").toLowerCase() === color);
        });
      }
      app.appendChild(el("br"));
      var field = el("input", "", { type: "text", id: "color", placeholder: "#rrggbb" });
      app.appendChild(field);
      app.appendChild(button("Use", function () { choose(field.value); }));
      app.appendChild(button("Back", function () { call("on_back_pressed"); }, true));
      // The host's state is shown as the preview and the marked swatch, never as its raw data.
      eventsView.hidden = true;
      // The host's state: the own picture, nickname and stored colour.
      var previous = window.base_event_channel;
      window.base_event_channel = function (event) {
        previous(event);
        if (!event || event.event_channel_name !== eventChannel) return;
        if (typeof event.nickname === "string") nick.textContent = event.nickname;
        if (typeof event.image_url === "string" && event.image_url) {
          avatar.setAttribute("src", event.image_url);
          avatar.style.display = "";
        }
        if (typeof event.text_color === "string") {
          // White is the host's word for no stored colour: shown as the default, not offered.
          var none = event.text_color.toLowerCase() === "#ffffff";
          nick.style.color = none ? "#1a1d1f" : event.text_color;
          field.value = none ? "" : event.text_color;
          mark(none ? "#ff1a1d1f" : event.text_color.toLowerCase());
        }
      };
    },
    gift_store: function () {
      app.appendChild(el("h1", "Gift store"));
      var state = el("div", "Loading gifts...", { id: "gifts" });
      app.appendChild(state);
      fetch("/gifts_data.json").then(function (r) { return r.text(); }).then(function (text) {
        state.textContent = text.length ? "Gifts loaded" : "No gifts cached yet";
      }).catch(function () { state.textContent = "Gift data unavailable"; });
    },
    incoming_call: function () {
      app.appendChild(el("h1", "Incoming call"));
      app.appendChild(button("Accept", function () { call("on_accept_clicked"); }));
      app.appendChild(button("Reject", function () { call("on_reject_clicked"); }, true));
      app.appendChild(button("Block", function () { call("on_block_clicked"); }, true));
    },
    outgoing_call: function () {
      app.appendChild(el("h1", "Calling"));
      app.appendChild(button("Cancel", function () { call("on_cancel_clicked"); }, true));
      app.appendChild(button("Call again", function () { call("on_call_again_clicked"); }));
    },
    rewards_page: function () {
      app.appendChild(el("h1", "Rewards"));
    },
    room_password: function () {
      app.appendChild(el("h1", "This room is locked"));
      var field = el("input", "", { type: "password", id: "password" });
      var save = el("input", "", { type: "checkbox", id: "save_password" });
      app.appendChild(field);
      app.appendChild(save);
      app.appendChild(button("Join", function () {
        call("on_join_button_clicked", { password: field.value, save_password: save.checked });
      }));
      app.appendChild(button("Back", function () { call("on_back_pressed"); }, true));
    }
  };

  app.textContent = "";
  (screens[route] || function () { app.appendChild(el("h1", "Unknown page")); })();
  app.appendChild(eventsView);
  WebAssembly.instantiateStreaming(fetch("canvaskit/canvaskit.wasm")).catch(function () {});
  window.flutterAppLoaded();
  requestAnimationFrame(function () {
    window.dispatchEvent(new Event("flutter-first-frame"));
  });
})();
