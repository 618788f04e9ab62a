
// The entry points the client calls. The library above left its result in `module.exports`.

var i18n = { phonenumbers: module.exports };

// Only the function name and the last two characters: numbers stay out of the log.
function KVAPI_describe(name, args) {
  var parts = [];
  for (var i = 0; i < args.length; ++i) {
    var text = String(args[i]);
    parts.push(text.length > 2 ? "***" + text.substring(text.length - 2) : text);
  }
  return "Calling " + name + "(" + parts.join(", ") + ")";
}

function KVAPI_isValidPhoneNumber(number) {
  console.log(KVAPI_describe("KVAPI_isValidPhoneNumber", [number]));
  try {
    var util = i18n.phonenumbers.PhoneNumberUtil.getInstance();
    return util.isValidNumber(util.parseAndKeepRawInput(number, null));
  } catch (e) {
    console.log(String(e));
    return false;
  }
}

function KVAPI_normalize(number) {
  console.log(KVAPI_describe("KVAPI_normalize", [number]));
  try {
    return i18n.phonenumbers.PhoneNumberUtil.normalizeDigitsOnly(number);
  } catch (e) {
    console.log(String(e));
    return number;
  }
}

function KVAPI_toRegionalFormatPart(regionCode, number) {
  console.log(KVAPI_describe("KVAPI_toRegionalFormatPart", [regionCode, number]));
  try {
    var formatter = new i18n.phonenumbers.AsYouTypeFormatter(regionCode);
    var output = "";
    for (var i = 0; i < number.length; ++i)
      output = formatter.inputDigit(number.charAt(i));
    return output;
  } catch (e) {
    console.log(String(e));
    return number;
  }
}

function KVAPI_toRegionalFormat(number) {
  console.log(KVAPI_describe("KVAPI_toRegionalFormat", [number]));
  try {
    var util = i18n.phonenumbers.PhoneNumberUtil.getInstance();
    var region = util.getRegionCodeForNumber(util.parseAndKeepRawInput(number, null));
    return KVAPI_toRegionalFormatPart(region, number);
  } catch (e) {
    console.log(String(e));
    return number;
  }
}

function KVAPI_numberIsoCode(number) {
  console.log(KVAPI_describe("KVAPI_numberIsoCode", [number]));
  try {
    var util = i18n.phonenumbers.PhoneNumberUtil.getInstance();
    return util.getRegionCodeForNumber(util.parseAndKeepRawInput(number, null));
  } catch (e) {
    console.log(String(e));
    return number;
  }
}

function KVAPI_numberWithoutCountryCode(number) {
  console.log(KVAPI_describe("KVAPI_numberWithoutCountryCode", [number]));
  try {
    var util = i18n.phonenumbers.PhoneNumberUtil.getInstance();
    return String(util.parseAndKeepRawInput(number, null).getNationalNumber());
  } catch (e) {
    console.log(String(e));
    return number;
  }
}
