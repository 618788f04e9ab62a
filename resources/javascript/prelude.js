// The library is packaged for module systems: it hands its result to `module.exports` and looks
// for the global object under the names browsers and Node.js give it.
var global = this;
var globalThis = this;
var module = { exports: {} };
var exports = module.exports;
