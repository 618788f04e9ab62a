#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets other than the gateway's (make_gateway_seeds.py):
small well-formed inputs of each format, taken from the shapes the tests and the simulated
service use, so the fuzzer starts inside the parsers rather than at their first check."""

import hashlib
import json
import os
import struct
import sys

ROOT = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(ROOT)


def qstring(text):
    if text is None:
        return b"\xff\xff\xff\xff"
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def arguments(items):
    return struct.pack(">I", len(items)) + b"".join(qstring(i) for i in items)


def frame(payload):
    inner = b"\xff\xff\xff\xff" if payload is None else struct.pack(">I", len(payload)) + payload
    return struct.pack(">i", len(inner)) + inner


def split(first, second):
    return struct.pack(">H", len(first)) + first + second


def js(value):
    return json.dumps(value, separators=(",", ":")).encode()


def read(path):
    with open(os.path.join(SOURCE, path), "rb") as f:
        return f.read()


def pb_varint(n):
    n &= (1 << 64) - 1
    out = b""
    while True:
        low, n = n & 0x7F, n >> 7
        if not n:
            return out + bytes([low])
        out += bytes([low | 0x80])


def pb_field(number, value):
    if isinstance(value, bytes):
        return pb_varint((number << 3) | 2) + pb_varint(len(value)) + value
    return pb_varint(number << 3) + pb_varint(value)


def media_frame(user, width, height, length):
    """A raw frame for the media gateway's frame road (road byte 2)."""
    pixels = (bytes(range(256)) * (length // 256 + 1))[:length]
    return b"\x02" + pb_field(1, 4) + pb_field(2, user) + pb_field(3, width) + pb_field(4, height) + pb_field(5, pixels)


def media_seeds():
    """Road byte (0 audio, 1 video, 2 frame), event type, event bytes."""
    device = pb_field(1, 0) + pb_field(2, b"Sim Microphone") + pb_field(3, b"{g}")
    return [b"\x00\x04" + bytes.fromhex("0804104D182A"),
            b"\x00\x04" + bytes.fromhex("0804104D1880808080F8FFFFFFFF01"),
            b"\x00\x06" + bytes.fromhex("0806107B18E907"),
            b"\x00\x09" + pb_field(1, 9) + pb_field(2, device),
            b"\x01\x03" + bytes.fromhex("080310051801"),
            b"\x01\x01" + bytes.fromhex("0801102A18C00220F001"),
            media_frame(42, 4, 2, 12),
            media_frame(7, 181, 135, 181 * 135 + 2 * 91 * 68),
            media_frame(7, 181, 135, 181 * 135 + (181 * 135) // 2),
            media_frame(7, 65536, 65536, 16),
            media_frame(7, 0, 0, 0)]


def seeds():
    out = {}
    out["ipc_frame"] = [b"\x05" + frame(b"hello"), b"\x00" + frame(None) + frame(b""),
                        b"\x33" + frame(arguments(["brevont", "-url=brevont://home"])) + frame(b"x" * 300)]
    out["handoff"] = [arguments(["brevont", "-url=brevont://login/TOKEN"]),
                      arguments(["brevont", "--open-brevont-file", "/tmp/local-config.brevontkv"]),
                      arguments(["brevont", None, "", "--minimized", "--url=brevont:ctk?token=a&x=1"])]
    out["deep_link"] = [b"\x00brevont://login/TOKEN", b"\x00brevont:login/TOKEN",
                        b"\x01brevont://register?actionSource=nag%20bar&browserType=default",
                        b"\x00brevont://apple_redirect?code=1&state=2", b"\x01brevont://room/123?jt=abc",
                        b"\x00https://example.org/a?b=c#d"]
    # One link per command word of the executor, with the arguments each reads.
    out["deep_link"] += [b"\x00brevont://" + link for link in (
        b"allrooms", b"create_private_room", b"discover", b"exit", b"following", b"group/12abc",
        b"home", b"invitation?invitecode=AB", b"join_private/tok/", b"leaderboard", b"myrooms",
        b"open_user_mini_profile/42", b"profile/0", b"editprofile", b"openroom", b"zullist",
        b"propsdashboard", b"purchasecredits", b"recents", b"selfgid/3", b"selfvgid/4", b"settings",
        b"settingsprivacy", b"showcatsub/3/7/", b"stickers", b"sub", b"uid/-5", b"vgstore/group/5001",
        b"facebook_redirect#access_token=t", b"ctk?uid=1&token=t",
        b"gotomessage?join_token=T&room_id=5&message_id=9")]
    message = {"id": 11, "uid": 5, "nick": "ann", "message": "hi @bob", "timestamp": 1700000000,
               "color": "#ff0000", "mentions": [{"uid": 6}], "attributes": {"feedback": 1},
               "event": {"action": "SendVgift"}, "revision": {"action": "edit"},
               "urlMetadata": {"url": "https://example.org", "title": "t"}, "meta": {"phishing": True}}
    out["chat_history"] = [js({"messages": [message, {"id": 12, "revision": {"action": "adminDelete"}}],
                               "previousMessage": 10, "nextMessage": 13, "median": 11, "partial": True}),
                           js({"result": {"found": True, "messageId": 11, "amount": 3, "mentions": [11, 12]}}),
                           js({"found": True, "messageId": "11", "amount": 2})]
    room = {"id": 7, "group_name": "Lobby", "category": 1, "subcategory": 2, "online": 5, "rating": "A",
            "owner_nick": "ann", "owner_uid": 3, "sub_color": "gold", "group_locked": False,
            "followers_count": 9, "pub_count": 1, "image_name": "x.png", "visible_member_count": 4,
            "achievement_level": 2, "date_last_activity": 1700000000, "subscription": "vuzoz"}
    out["room_directory"] = [js({"result": {"status": "ok", "list": [room, {"id": "8", "rating": "R"}]}}),
                             js({"result": {"status": "error"}}),
                             js({"categories": [{"id": 2250, "name": "General", "isAdult": False, "isVirtual": False,
                                                 "subcategories": [{"id": 400, "name": "Lobby", "roomCount": 60}]},
                                                {"id": 9, "isVirtual": True, "subcategories": [{"id": 1}]}]}),
                             js({"subcategories": [{"id": 400, "name": "Lobby", "roomCount": 61, "isAdult": True}]}),
                             js({"groups": [5001, "5002", 7.5, 5001]})]
    out["report_results"] = [js({"status": "ok"}), js({"status": "ok", "already_reported": True}),
                             js({"error": {"code": 404, "message": "not found"}}),
                             js({"status": "error", "code": 422, "message": "bad"})]
    tiers = {"tiers": {"1": {"background_colors": ["#000000", "#ffffff"], "frame_colors": ["#123456"],
                             "friendly_name": "Gold", "adornments": {"left_url": "/l.png", "right_url": "/r.png",
                                                                     "kv_left_adornment_url": "/kl.png"}},
                       "2": {"friendly_name": "Silver"}}}
    out["big_spender"] = [js(tiers), js({"big-spender-table": tiers})]
    out["update_feed"] = [js({"version": "2.0.0.1", "url": "https://example.org/brevont.deb",
                              "sha256": "00" * 32, "signature": "AAAA"}),
                          js({"version": "0.1", "url": "http://x", "sha256": "zz", "signature": 5})]
    bootstrap = {"livesearch_url": "[SERVICE_URL]/search", "report_room_url": "[SERVICE_URL]/r?lk=[LK]",
                 "room_history_url": "https://other.example/h?lk=[LK]", "max_password_length": 40,
                 "video_devices_blacklist": ["a", "b"], "qos": {"enabled": True, "interval": 5},
                 "json_file_versions": {"stickers": 3}}
    out["router_bootstrap"] = [js(bootstrap), js({"client": {"service_base_url": "https://evil.example"}})]
    out["local_config"] = [js({"client": {"service_base_url": "http://127.0.0.1:1234", "qt_log_file": "/tmp/l"},
                               "bootstrap": bootstrap}), b"{\"client\":"]
    out["emoji_catalogue"] = [split(read("tests/duzi/parser/fixture/mapping.json"),
                                    read("tests/duzi/parser/fixture/emoji.json"))]
    grin = "\U0001F600"
    texts = ["see https://example.org/a?b=c and www.x.org", "hi :) " + grin + " &amp; -- \"q\"",
             "a\u2764b :P " + grin + grin, "mail me@x.org or ftp://h/p"]
    out["chat_text"] = [b"\x7f\x00" + t.encode() for t in texts] + \
                       [b"\xff\x01" + t.encode("utf-16-le") for t in texts] + [b"\x7f\x01\x00\xd8a\x00"]
    out["mention_markup"] = [b"\x00" + t.encode() for t in [
        'hi <mention uid="5" name="ann">@ann</mention> there',
        '<mention type="room">@room</mention> <mention uid="x" name=" b">@b</mention>',
        "@ann @bob hello @ann"]] + [b"\x01" + '<mention type="admins">@admins</mention>'.encode()]
    lottie = {"v": "5.5.2", "fr": 30, "ip": 0, "op": 10, "w": 32, "h": 32, "layers": [
        {"ty": 4, "ip": 0, "op": 10, "st": 0, "ks": {"o": {"a": 0, "k": 100}},
         "shapes": [{"ty": "rc", "p": {"a": 0, "k": [16, 16]}, "s": {"a": 0, "k": [10, 10]}, "r": {"a": 0, "k": 0}},
                    {"ty": "fl", "c": {"a": 0, "k": [1, 0, 0, 1]}, "o": {"a": 0, "k": 100}}]}]}
    out["lottie"] = [js(lottie), js({"fr": -1, "op": 1, "w": 1, "h": 1, "layers": []})]
    images = []
    for path in ["tests/duzi/parser/fixture/assets/svg/1f600.svg"]:
        images.append(read(path))
    # A 1x1 PNG and a 1x1 GIF.
    images.append(bytes.fromhex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                                "1f15c4890000000d49444154789c6360000002000001e221bc330000000049454e44ae426082"))
    images.append(b"GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,"
                  b"\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")
    out["image_decode"] = images
    index = (struct.pack(">i", 1) + struct.pack(">Q", 1) + struct.pack(">I", 1) + qstring("k")
             + qstring("/tmp/brevont-fuzz-disk-cache/c/1") + struct.pack(">QQ", 1700000000, 600))
    entry = qstring("pic.png") + struct.pack(">I", 0) + images[1]  # QPixmap: a PNG after a flag
    out["disk_cache"] = [split(index, entry), split(index, b"")]
    out["web_services"] = [b"\x00" + js({"page": 0, "pagesCount": 3, "users": [{"uid": 5}, {"uid": "6"}]}),
                           b"\x01" + js({"result": {"retCode": -1, "retMsg": "taken", "suggestions": ["a1", "a2"]}}),
                           b"\x02" + js({"result": {"retCode": 0, "data": True}}),
                           b"\x03" + js({"status": "OK", "result": {"retCode": 0, "list": [
                               {"uid": 5, "nick": "ann", "color": "gold", "achievement_level": 2}]}}),
                           b"\x04" + js({"dayUnlocked": False}),
                           b"\x05" + js({"messages": [message], "partial": False}),
                           b"\x06" + js({"found": True, "messageId": 4}),
                           b"\x07" + js({"status": "ok"}), b"\x08" + js({"windows": "1.0.0.1"})]
    out["gift_manifests"] = [b"\x00" + js({"icons": {"gold": {"kv_icon_20": "/f/g20.png", "kv_icon_32": "/f/g32.png"}}}),
                             b"\x05" + js({"crowns": {"2": {"kv": "/c/2.svg"}, "x": {"kv": "/c/x.svg"}}})]
    out["media_dispatch"] = media_seeds()
    versions = {"crowns_version": "3", "stickers_version": "5", "icons_version": "2", "vgifts_version": "7",
                "bigspenders_version": "1", "other": "9"}
    # A cache file as the versions manifest writes it: format 4, version, count, SHA-256 of the
    # items, then each item (format 1, type code, version).
    items = [struct.pack(">ii", 1, code) + qbytes(v) for code, v in ((1, b"3"), (7, b"1"))]
    cache = struct.pack(">i", 4) + qbytes(b"1") + struct.pack(">i", len(items)) \
        + qbytes(hashlib.sha256(b"".join(items)).digest()) + b"".join(items)
    out["manifest_cache"] = [b"\x00" + js(versions), b"\x01" + cache, b"\x03" + cache]
    return out


def qbytes(data):
    return struct.pack(">I", len(data)) + data


def main():
    for name, items in seeds().items():
        folder = os.path.join(ROOT, "corpus", name)
        os.makedirs(folder, exist_ok=True)
        for number, item in enumerate(items):
            with open(os.path.join(folder, "seed-%02d" % number), "wb") as f:
                f.write(item)
    return 0


if __name__ == "__main__":
    sys.exit(main())
