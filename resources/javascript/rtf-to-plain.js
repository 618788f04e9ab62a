// Plain text of the rich text a bot posts. The client hands it over Base64-encoded UTF-8, with the
// code-page and Unicode escapes already decoded.

function rtfBase64Bytes(text) {
    var alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    var bytes = [];
    var bits = 0;
    var value = 0;
    for (var i = 0; i < text.length; ++i) {
        var index = alphabet.indexOf(text.charAt(i));
        if (index < 0)
            continue; // padding and anything else
        value = (value << 6) | index;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push((value >> bits) & 0xff);
        }
    }
    return bytes;
}

function rtfUtf8Text(bytes) {
    var out = "";
    var i = 0;
    while (i < bytes.length) {
        var b = bytes[i];
        if (b < 0x80) {
            out += String.fromCharCode(b);
            i += 1;
        } else if ((b & 0xe0) === 0xc0 && i + 1 < bytes.length) {
            out += String.fromCharCode(((b & 0x1f) << 6) | (bytes[i + 1] & 0x3f));
            i += 2;
        } else if ((b & 0xf0) === 0xe0 && i + 2 < bytes.length) {
            out += String.fromCharCode(((b & 0x0f) << 12) | ((bytes[i + 1] & 0x3f) << 6) | (bytes[i + 2] & 0x3f));
            i += 3;
        } else {
            i += 1; // not a sequence of one to three bytes
        }
    }
    return out;
}

function rtfIsLower(c) {
    return c >= "a" && c <= "z";
}

function rtfIsLetterOrDigit(c) {
    return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z") || (c >= "0" && c <= "9");
}

function get_plain_from_rtf(base64) {
    var text = rtfUtf8Text(rtfBase64Bytes(base64));
    var output = "";
    var paragraph = "";
    var lastWasSpace = false;
    var i = 0;
    while (i < text.length) {
        var c = text.charAt(i);
        if (c === "\t" || c < " " || c === "{" || c === "}") {
            i += 1;
            continue;
        }
        if (c === "\\") {
            var next = text.charAt(i + 1);
            if (next === "\\" || next === "{" || next === "}") {
                paragraph += next;
                lastWasSpace = false;
                i += 2;
                continue;
            }
            i += 1;
            var word = "";
            while (i < text.length && rtfIsLower(text.charAt(i))) {
                word += text.charAt(i);
                i += 1;
            }
            if (text.charAt(i) === " " || text.charAt(i) === "\n") {
                i += 1;
            } else if (text.charAt(i) !== "\\") {
                while (i < text.length && rtfIsLetterOrDigit(text.charAt(i)))
                    i += 1;
                if (text.charAt(i) === " " || text.charAt(i) === "\n")
                    i += 1;
            }
            if (word === "colortbl") {
                while (i < text.length && text.charAt(i) !== "}")
                    i += 1;
            } else if (word === "fonttbl") {
                var end = text.indexOf("}}", i);
                i = end < 0 ? text.length : end + 2;
            } else if (word === "par") {
                output += paragraph;
                paragraph = "";
                lastWasSpace = false;
            } else if (word === "cell") {
                paragraph += " ";
            } else if (word === "line") {
                lastWasSpace = false;
            }
            continue;
        }
        if (c === " ") {
            if (!lastWasSpace)
                paragraph += " ";
            lastWasSpace = true;
        } else if (c !== "<" && c !== ">" && c !== "&") {
            paragraph += c;
            lastWasSpace = false;
        }
        i += 1;
    }
    return output + paragraph;
}
