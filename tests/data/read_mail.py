"""Reads one stored message the way a mail program does (Python's email
package) and prints what it found, one "key<TAB>value" line each (line
ends in values shown as \\n). The text goes to OUT/body.txt, each
attachment to OUT/<its file name>.

/usr/bin/python3 read_mail.py MESSAGE OUT
"""
import email
import email.policy
import email.utils
import os
import sys

sys.stdout.reconfigure(encoding="utf-8")
path, out = sys.argv[1], sys.argv[2]
message = email.message_from_bytes(open(path, "rb").read(), policy=email.policy.default)


def put(key, value):
    print(key + "\t" + str(value).replace("\r", "\\r").replace("\n", "\\n"))


defects = len(message.defects)
sender = message["From"]
defects += len(sender.defects)
if sender.addresses:
    put("FromName", sender.addresses[0].display_name)
    put("FromAddress", sender.addresses[0].addr_spec)
put("To", ",".join(a.addr_spec for a in message["To"].addresses))
put("Subject", message["Subject"])
put("MessageId", message["Message-ID"])
try:
    date = email.utils.parsedate_to_datetime(str(message["Date"]))
    put("DateValid", int(date is not None and date.tzinfo is not None))
    put("DateEpoch", int(date.timestamp()))
except (TypeError, ValueError):
    put("DateValid", 0)
put("MailFrom", message["X-MailFrom"])
put("RcptTo", message["X-RcptTo"])
put("ContentType", message.get_content_type())
body = message.get_body(("plain",))
if body is not None:
    defects += len(body.defects)
    put("BodyCharset", body.get_content_charset())
    with open(os.path.join(out, "body.txt"), "w", encoding="utf-8", newline="") as f:
        f.write(body.get_content())
for part in message.iter_attachments():
    defects += len(part.defects)
    name = part.get_filename()
    put("Attachment", name + "\t" + part.get_content_type())
    with open(os.path.join(out, os.path.basename(name)), "wb") as f:
        f.write(part.get_content())
put("Defects", defects)
