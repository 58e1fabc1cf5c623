'''BlueZ on a private bus for the tests: the bluez5 template of dbusmock with
devices that carry GATT services, characteristics and descriptors.'''

import dbus

from dbusmock import mockobject
from dbusmock.templates import bluez5
from dbusmock.templates.bluez5 import *  # noqa: F401,F403 (the template's methods)

BUS_NAME = bluez5.BUS_NAME
MAIN_OBJ = bluez5.MAIN_OBJ
SYSTEM_BUS = bluez5.SYSTEM_BUS
IS_OBJECT_MANAGER = bluez5.IS_OBJECT_MANAGER

SERVICE_IFACE = 'org.bluez.GattService1'
CHARACTERISTIC_IFACE = 'org.bluez.GattCharacteristic1'
DESCRIPTOR_IFACE = 'org.bluez.GattDescriptor1'


def load(mock, parameters):
    bluez5.load(mock, parameters)


def _characteristic(mock, path, service_path, uuid, flags):
    mock.AddObject(path, CHARACTERISTIC_IFACE, {
        'UUID': dbus.String(uuid, variant_level=1),
        'Service': dbus.ObjectPath(service_path, variant_level=1),
        'Flags': dbus.Array(flags, signature='s', variant_level=1),
        'Value': dbus.Array([], signature='y', variant_level=1),
        'Notifying': dbus.Boolean(False, variant_level=1),
    }, [
        ('ReadValue', 'a{sv}', 'ay', 'ret = dbus.Array([], signature="y")'),
        ('WriteValue', 'aya{sv}', '', ''),
        ('StartNotify', '', '', ''),
        ('StopNotify', '', '', ''),
    ])


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature='ssssss', out_signature='s')
def AddGattDevice(self, adapter, address, alias, service_uuid, notify_uuid, write_uuid):
    '''A device with one primary service (handle 0x0010), a notify
    characteristic (0x0011) with its configuration descriptor (0x0013) and a
    write characteristic (0x0014); its services count as resolved.'''
    path = self.AddDevice(adapter, address, alias)
    mockobject.objects[path].props[bluez5.DEVICE_IFACE]['ServicesResolved'] = \
        dbus.Boolean(True, variant_level=1)
    service = path + '/service0010'
    self.AddObject(service, SERVICE_IFACE, {
        'UUID': dbus.String(service_uuid, variant_level=1),
        'Primary': dbus.Boolean(True, variant_level=1),
        'Device': dbus.ObjectPath(path, variant_level=1),
    }, [])
    _characteristic(self, service + '/char0011', service, notify_uuid, ['read', 'notify'])
    self.AddObject(service + '/char0011/desc0013', DESCRIPTOR_IFACE, {
        'UUID': dbus.String('00002902-0000-1000-8000-00805f9b34fb', variant_level=1),
        'Characteristic': dbus.ObjectPath(service + '/char0011', variant_level=1),
    }, [])
    _characteristic(self, service + '/char0014', service, write_uuid,
                    ['write', 'write-without-response'])
    return path


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature='s', out_signature='a(ays)')
def WrittenValues(self, path):
    '''The values written to a characteristic, each with its write type.'''
    calls = mockobject.objects[path].call_log
    return [(dbus.Array(row[2][0], signature='y'), dbus.String(row[2][1].get('type', '')))
            for row in calls if row[1] == 'WriteValue']


@dbus.service.method(bluez5.BLUEZ_MOCK_IFACE, in_signature='ss', out_signature='u')
def CallCount(self, path, method):
    '''How often a method of an object was called.'''
    return dbus.UInt32(sum(1 for row in mockobject.objects[path].call_log if row[1] == method))
