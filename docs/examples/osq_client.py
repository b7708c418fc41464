#!/usr/bin/env python3
"""A client of OSQ's local socket and TCP server. Usage: osq_client.py [HOST PORT]"""
import array
import os
import socket
import struct
import sys

MAGIC, TEXT, DATA, STATUS = 0x5C74829, 0x3E27, 0x9497, 0x3B4C96E


class Osq:
    def __init__(self, host=None, port=5025):
        if host:
            self.socket = socket.create_connection((host, int(port)))
        else:
            self.socket = socket.socket(socket.AF_UNIX)
            self.socket.connect(os.path.join(os.environ.get("TMPDIR", "/tmp"), "Orvek_RV7K"))
        self.input = self.socket.makefile("rb")

    def take(self, layout):
        return struct.unpack(layout, self.input.read(struct.calcsize(layout)))

    def ask(self, command):
        """Returns the reply as str or bytes, or None when it has no data."""
        text = command.encode("utf-16-be")
        self.socket.sendall(struct.pack(">qqI", MAGIC, TEXT, len(text)) + text)
        reply = None
        while True:
            _, frame = self.take(">qq")
            if frame == TEXT:
                reply = self.input.read(*self.take(">I")).decode("utf-16-be")
            elif frame == DATA:
                reply = self.input.read(*self.take(">q"))
            elif frame == STATUS:
                kind, status = self.take(">ii")
                if status:
                    raise RuntimeError(f"{command}: error {status}")
                return reply.decode() if kind == 1 and isinstance(reply, bytes) else reply

    def volts(self, channel):
        """The samples on the screen, in volts at the probe tip. Stop the acquisition first."""
        self.ask(f"DATA:SOURCE:CH{channel}")
        gain, zero, offset, probe = (float(self.ask(f"WFMPRE:{name}?")) for name in ("YMUL", "YOFSA", "YOFSB", "PROBE"))
        return [((code - zero) * gain + offset) * probe / 1000 for code in array.array("H", self.ask("WAVEFORM?"))]


if __name__ == "__main__":
    scope = Osq(*sys.argv[1:])
    print(scope.ask("*IDN?"))
    scope.ask("CH1:VOLTS 500mV")
    scope.ask("TRIGGER:A:MODE SINGLE")
    while scope.ask("*STB?") != "132":  # stopped, with a frame
        scope.ask("FORCETRIGGER")
    samples = scope.volts(1)
    print(f"{len(samples)} samples from {min(samples):.2f} V to {max(samples):.2f} V")
    print("Vpp:", scope.ask("MEASUREMENT:VPP?"))
