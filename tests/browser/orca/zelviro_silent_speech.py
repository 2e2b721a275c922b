# SPDX-License-Identifier: MIT
"""A speech server for orca that makes no sound.

Orca writes every utterance to its debug log ("SPEECH OUTPUT: '...'") before it hands it
to a speech server; that log is what the tests read. With this server orca needs no
speech-dispatcher daemon and no sound device, and starts no process of its own for
speech. Orca finds it by the module name given as its speech server factory. Each stop
of speech is written to the log as "SILENT SPEECH: stop".
"""

from orca import debug, speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for _context, _acss in utteranceIterator:
            pass

    def stop(self):
        # Every interruption of speech comes here; a speech server would cut off what it
        # is saying and drop what it has queued. The tests read this line to tell what
        # would not have been heard.
        debug.println(debug.LEVEL_INFO, "SILENT SPEECH: stop", True)

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
